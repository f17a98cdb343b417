// The build's check that the bundled font draws every character of the texts: the game's own
// tables pass, and a character the font lacks stops it with one line naming the file, the key,
// the character and the font.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/common/ToolError.h"
#include "tools/glyphs/GlyphCheck.h"

namespace {

namespace fs = std::filesystem;
using tools::GlyphCheck;

// LASTLINE_TEST_ASSETS_DIR comes from the build, so the tables and the font below are read from
// the assets folder the build names.
const fs::path kAssets = LASTLINE_TEST_ASSETS_DIR;
// The expected lines below spell out this file name, so a font under another name changes them
// too.
const fs::path kFont = kAssets / "fonts" / "wqy-microhei.ttc";

// The process id in the folder's name keeps test programs running at once apart. The initializer
// of path runs before the constructor's body, so the folder can be created there; the destructor
// removes it with all it holds.
struct Folder {
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. A second write under the same name replaces the first.
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
        return path / name;
    }
    fs::path path = fs::temp_directory_path() / ("glyphs-" + std::to_string(::getpid()));
};

TEST(GlyphCheckTest, TheGamesTablesAndRecordsAreDrawnWhole) {
    const fs::path data = kAssets / "data";
    EXPECT_EQ(
        GlyphCheck::FirstMissing(
            kFont, {data / "Texts/zh.json", data / "Texts/en.json", data / "Rewards/Rewards.json",
                    data / "Catalogue/Upgrades.json", data / "Shop/GemPacks.json"}),
        std::nullopt);
}

TEST(GlyphCheckTest, ACharacterTheFontLacksIsOneLineNamingFileKeyCharacterAndFont) {
    Folder folder;
    struct Case {
        const char* what;
        std::string json;
        std::optional<std::string> line;  // after "<file>: "
    };
    // Array places count from 0, so the second record is LIST[1]. The bytes F0 9F 98 80 are the
    // UTF-8 form of U+1F600.
    const Case cases[] = {
        {"Latin accents, quotes and dashes", R"({"TEXTS": {"a": "Café — “naïve” … ü"}})",
         std::nullopt},
        {"a line break is laid out, not drawn", "{\"TEXTS\": {\"a\": \"one\\ntwo\"}}",
         std::nullopt},
        {"an emoji in the words", "{\"TEXTS\": {\"hud.wave\": \"WAVE \xF0\x9F\x98\x80\"}}",
         "TEXTS.hud.wave: the font wqy-microhei.ttc has no glyph for U+1F600 in \"WAVE "
         "\xF0\x9F\x98\x80\""},
        {"deep in a record",
         "{\"LIST\": [{\"strName\": \"ok\"}, {\"strName\": \"x\xF0\x9F\x92\x80\"}]}",
         "LIST[1].strName: the font wqy-microhei.ttc has no glyph for U+1F480 in "
         "\"x\xF0\x9F\x92\x80\""},
    };
    for (const Case& c : cases) {
        const fs::path file = folder.Write("t.json", c.json);
        std::optional<std::string> missing = GlyphCheck::FirstMissing(kFont, {file});
        // An empty result is unequal to any string, so a glyph the check overlooks fails here
        // without being dereferenced.
        if (c.line) {
            EXPECT_EQ(missing, file.string() + ": " + *c.line) << c.what;
        } else {
            EXPECT_EQ(missing, std::nullopt) << c.what;
        }
    }
    // A table that cannot be parsed or opened throws, whereas a missing glyph is returned as a
    // line.
    EXPECT_THROW((void)GlyphCheck::FirstMissing(kFont, {folder.Write("bad.json", "{\"TEXTS\": [")}),
                 tools::ToolError);
    EXPECT_THROW((void)GlyphCheck::FirstMissing(kFont, {folder.path / "absent.json"}),
                 tools::ToolError);
}

}  // namespace

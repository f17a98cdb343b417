// Start-up from the command line: a new player's save read back by openssl, the read-only
// save tools, a broken data file.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/game/cli/GameProgram.h"
#include "tests/support/SkipNote.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing_support::Exited;
using testing_support::ProgramEnd;

// The key: the first 16 bytes of the default pass phrase, in hex.
constexpr const char* kSaveKey = "7065626d6f737472696b616c75353832";

// Exit code 2 and a single line saying `says`.
testing::AssertionResult RefusedInOneLine(const ProgramEnd& end, std::string_view says) {
    if (end.exitCode == 2 && end.ErrLines() == 1 && end.err.find(says) != std::string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected exit code 2 and one line with '" << says
                                       << "', got " << end.exitCode << ": " << end.err;
}

// Names and contents of everything in the folder.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> all;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            all[name + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            all[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return all;
}

}  // namespace

// A normal start on an empty data folder writes a new player's save, for that player alone
// (its folder 0700, its files 0600): the openssl command line
// deciphers it to the XML document with 200 gems, and `lastline save export` shows the same.
TEST(cli, first_save) {
    GameProgram game("first_save");
    ASSERT_TRUE(
        Exited(game.Run({"--headless", "--frames", "60", "--data-dir", game.Path("data")}), 0));
    ASSERT_TRUE(fs::exists(game.Path("data/PlayerData.xml")));
    // One player's files: no one else reads them.
    EXPECT_EQ(fs::status(game.Path("data")).permissions(), fs::perms::owner_all);
    for (const char* file : {"data/PlayerData.xml", "data/settings", "data/lastline.log"}) {
        EXPECT_EQ(fs::status(game.Path(file)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
    ProgramEnd exported = game.Run({"save", "export", "--data-dir", game.Path("data")});
    ASSERT_TRUE(Exited(exported, 0));
    EXPECT_EQ(SaveDocument(exported.out).Field("iGem"), "200");

    const std::string openssl = LASTLINE_OPENSSL;
    if (openssl.empty())
        GTEST_SKIP() << testing_support::NoteSkip(
            "openssl", "the openssl command is not installed: no independent read");
    ProgramEnd deciphered =
        testing_support::ProgramRun::Start(openssl,
                                           {"enc", "-d", "-aes-128-ecb", "-K", kSaveKey, "-base64",
                                            "-A", "-in", game.Path("data/PlayerData.xml")},
                                           {})
            .Finish();
    ASSERT_TRUE(Exited(deciphered, 0)) << "openssl could not decipher the save";
    EXPECT_EQ(deciphered.out, exported.out) << "openssl and save export disagree";
}

// `save check` and `save export` only read: a missing data folder is one line and exit code 2,
// and the folder is not made; beside a good save, a settings file the game cannot read is left
// as it is, and no log is written.
TEST(cli, read_only_save_tools) {
    GameProgram game("read_only_save_tools");
    const std::string none = game.Path("none");
    const std::vector<std::string> tools{"check", "export"};
    std::vector<GameProgram::ProgramRun> refused;
    for (const std::string& tool : tools)
        refused.push_back(game.Start({"save", tool, "--data-dir", none}));
    ASSERT_TRUE(
        Exited(game.Run({"--headless", "--frames", "5", "--data-dir", game.Path("data")}), 0));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_TRUE(RefusedInOneLine(refused[i].Finish(), "no data folder at " + none))
            << "save " << tools[i];
    }
    EXPECT_FALSE(fs::exists(none)) << "a save tool made the missing data folder";

    game.Write("data/settings", "this is no settings file\n");
    fs::remove(game.Path("data/lastline.log"));
    const auto before = Snapshot(game.Path("data"));
    ProgramEnd checked = game.Run({"save", "check", "--data-dir", game.Path("data")});
    ASSERT_TRUE(Exited(checked, 0));
    EXPECT_NE(checked.out.find("200 gems"), std::string::npos) << checked.out;
    ProgramEnd exported = game.Run({"save", "export", "--data-dir", game.Path("data")});
    ASSERT_TRUE(Exited(exported, 0));
    EXPECT_EQ(SaveDocument(exported.out).Field("iGem"), "200");
    EXPECT_EQ(Snapshot(game.Path("data")), before) << "the read-only tools changed the data folder";

    fs::remove(game.Path("data/PlayerData.xml"));
    EXPECT_TRUE(RefusedInOneLine(game.Run({"save", "check", "--data-dir", game.Path("data")}),
                                 "no save file at " + game.Path("data/PlayerData.xml")));
}

// A broken designer file stops start-up with one line naming file, record and field, exit
// code 3, and the player's data folder untouched.
TEST(cli, bad_data) {
    GameProgram game("bad_data");
    // The copy is of the files themselves: a tree that borrows another's assets has a link
    // here, and writing through it would break that tree's data.
    fs::copy(fs::canonical(LASTLINE_TEST_ASSETS_DIR), game.Path("assets"),
             fs::copy_options::recursive);
    fs::create_directories(game.Path("data"));
    game.Write("assets/data/Catalogue/Guns.json", "{\"LIST_WEAPON\": {}}");
    ProgramEnd end = game.Run({"--headless", "--frames", "5", "--assets-dir", game.Path("assets"),
                               "--data-dir", game.Path("data")});
    EXPECT_EQ(end.exitCode, 3) << end.err;
    EXPECT_EQ(end.ErrLines(), 1) << end.err;
    EXPECT_NE(end.err.find("assets/data/Catalogue/Guns.json: LIST_WEAPON: expected a list"),
              std::string::npos)
        << end.err;
    EXPECT_FALSE(fs::exists(game.Path("data/PlayerData.xml")))
        << "a save was written although the data is broken";
}

}  // namespace game

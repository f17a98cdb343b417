// lastline save export / import / check.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveTool.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct SaveToolTest : ::testing::Test {
    int Run(std::vector<std::string> words) {
        out.str("");
        err.str("");
        return SaveTool::Run(words, world.dataFolder(), out, err);
    }
    fs::path save() const { return world.dataFolder() / "PlayerData.xml"; }
    fs::path file(const std::string& name) const { return world.dataFolder() / name; }
    void WriteSave(int gems) {
        ThePlayerData data;
        data.iGem = gems;
        data.LIST_STAR = {3, 2};
        data.iCurrentLevel = 2;
        ASSERT_TRUE(SaveFile::WriteDocument(save(), PlayerDataXml::Serialize(data), nullptr));
    }

    testing_support::TestWorld world;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveToolTest, ExportThenImportCarriesTheProgressAndKeepsThePreviousSave) {
    WriteSave(300);
    std::string before = *engine::ReadWholeFile(save());
    ASSERT_EQ(Run({"save", "export"}), 0) << err.str();
    std::string document = out.str();
    EXPECT_NE(document.find("<iGem>300</iGem>"), std::string::npos);

    ASSERT_EQ(Run({"save", "export", file("copy.xml").string()}), 0);
    EXPECT_EQ(engine::ReadWholeFile(file("copy.xml")), document);

    document.replace(document.find("<iGem>300</iGem>"), 16, "<iGem>777</iGem>");
    ASSERT_TRUE(engine::WriteFileAtomically(file("edited.xml"), document));
    ASSERT_EQ(Run({"save", "import", file("edited.xml").string()}), 0) << err.str();
    EXPECT_EQ(SaveFile::Read(save(), nullptr)->iGem, 777);
    EXPECT_EQ(engine::Settings::GetInt("firsttime"), 1) << "a first start must not set it aside";

    bool kept = false;
    for (const auto& entry : fs::directory_iterator(world.dataFolder())) {
        if (entry.path().filename().string().starts_with("PlayerData.xml.before-import-")) {
            kept = engine::ReadWholeFile(entry.path()) == before;
        }
    }
    EXPECT_TRUE(kept);

    ASSERT_EQ(Run({"save", "check"}), 0);
    EXPECT_NE(out.str().find("777 gems, 5 stars, 2 levels completed, level 3 on easy"),
              std::string::npos)
        << out.str();
}

TEST_F(SaveToolTest, BadInputIsOneLineAndLeavesTheSaveAlone) {
    WriteSave(300);
    ASSERT_TRUE(engine::WriteFileAtomically(file("notxml.xml"), "hello"));
    ASSERT_TRUE(engine::WriteFileAtomically(file("other.xml"), "<Progress/>"));
    ASSERT_TRUE(engine::WriteFileAtomically(file("badvalue.xml"),
                                            "<ThePlayerData><iGem>many</iGem></ThePlayerData>"));
    std::string before = *engine::ReadWholeFile(save());
    const std::vector<std::string> cases[] = {
        {"save"},
        {"save", "frob"},
        {"save", "import"},
        {"save", "check", "extra"},
        {"save", "export", "a", "b"},
        {"save", "import", file("missing.xml").string()},
        {"save", "import", file("notxml.xml").string()},
        {"save", "import", file("other.xml").string()},
        {"save", "import", file("badvalue.xml").string()},
        {"save", "export", (world.dataFolder() / "no" / "such" / "dir.xml").string()},
    };
    for (const auto& words : cases) {
        std::string shown = words.size() > 1 ? words[1] : words[0];
        EXPECT_EQ(Run(words), SaveTool::kExitBadInput) << shown;
        std::string line = err.str();
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_TRUE(line.starts_with("lastline: ")) << line;
        EXPECT_EQ(engine::ReadWholeFile(save()), before) << shown;
    }
    EXPECT_NE(err.str().find("dir.xml"), std::string::npos);
}

TEST_F(SaveToolTest, AMissingOrUnreadableSaveIsSaidSo) {
    EXPECT_EQ(Run({"save", "check"}), SaveTool::kExitBadInput);
    EXPECT_NE(err.str().find("no save file"), std::string::npos);
    EXPECT_EQ(Run({"save", "export"}), SaveTool::kExitBadInput);

    ASSERT_TRUE(engine::WriteFileAtomically(save(), "garbage!"));
    EXPECT_EQ(Run({"save", "check"}), SaveTool::kExitBadInput);
    EXPECT_NE(err.str().find("cannot be read: the text is not Base64"), std::string::npos);
    EXPECT_EQ(engine::ReadWholeFile(save()), "garbage!");

    // Imported into an empty folder: there is nothing to keep aside.
    fs::remove(save());
    ASSERT_TRUE(engine::WriteFileAtomically(file("new.xml"), "<ThePlayerData/>"));
    EXPECT_EQ(Run({"save", "import", file("new.xml").string()}), 0) << err.str();
    EXPECT_EQ(SaveFile::Read(save(), nullptr)->iGem, 200);
}

}  // namespace
}  // namespace game

// lastline save export / import / check.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <functional>
#include <map>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Settings.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveTool.h"
#include "tests/support/Platform.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Drives the save commands through SaveTool::Run inside a data folder of its own and checks exit
// code, output text and the files left behind. A test writes a save or an XML document, calls Run
// with the command words, then reads out, err or the folder. gtest builds a new fixture for each
// test, so the folder and both streams start afresh, while within a test they carry over from one
// command to the next. Refusals are held to one line on err and an unchanged save, in some tests
// an unchanged folder.
struct SaveToolTest : ::testing::Test {
    int Run(std::vector<std::string> words) {
        // Emptying the text here lets a check see this command's output alone. str("") does not
        // reset the stream's error flags, so a stream once set bad stays bad for later calls.
        out.str("");
        err.str("");
        return SaveTool::Run(words, world.dataFolder(), out, err);
    }
    fs::path save() const { return world.dataFolder() / "PlayerData.xml"; }
    fs::path file(const std::string& name) const { return world.dataFolder() / name; }
    // The assertion inside returns from this helper only, so a failed write is reported but the
    // calling test goes on.
    void WriteSave(int gems) {
        PlayerData data;
        data.iGem = gems;
        data.LIST_STAR = {3, 2};
        data.iCurrentLevel = 2;
        ASSERT_TRUE(SaveFile::WriteDocument(save(), PlayerDataXml::Serialize(data), nullptr));
    }

    // Every file in the data folder with its bytes (a folder as "/").
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(world.dataFolder())) {
            // Names are relative to the data folder, so two snapshots compare equal exactly when
            // the same names hold the same bytes. A backup or temporary file left behind shows up
            // as an extra key.
            std::string name = fs::relative(entry.path(), world.dataFolder()).string();
            files[name] = entry.is_regular_file() ? *engine::ReadWholeFile(entry.path()) : "/";
        }
        return files;
    }
    // Reads err as the last Run left it, so the exit code passed in must come from that same call.
    // The single newline counted is the one that ends the message; a second line of explanation
    // would fail.
    void ExpectOneLineRefusal(int exitCode, const std::string& says) {
        EXPECT_EQ(exitCode, SaveTool::kExitBadInput) << says;
        std::string line = err.str();
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_NE(line.find(says), std::string::npos) << line;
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
    // The save on disk is Base64 text, but export gives plain XML, so the value can be searched
    // for and edited.
    EXPECT_NE(document.find("<iGem>300</iGem>"), std::string::npos);

    ASSERT_EQ(Run({"save", "export", file("copy.xml").string()}), 0);
    EXPECT_EQ(engine::ReadWholeFile(file("copy.xml")), document);

    // 16 is the length of "<iGem>300</iGem>": 6 for the opening tag, 3 digits and 7 for the
    // closing tag.
    document.replace(document.find("<iGem>300</iGem>"), 16, "<iGem>777</iGem>");
    ASSERT_TRUE(engine::WriteFileAtomically(file("edited.xml"), document));
    ASSERT_EQ(Run({"save", "import", file("edited.xml").string()}), 0) << err.str();
    EXPECT_EQ(SaveFile::Read(save(), nullptr)->iGem, 777);
    EXPECT_EQ(engine::Settings::GetInt("firsttime"), 1) << "a first start must not set it aside";

    // The backup's name goes on after a fixed prefix, so it is found by that prefix and compared
    // with the bytes read before the import.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(world.dataFolder())) {
        if (entry.path().filename().string().starts_with("PlayerData.xml.before-import-")) {
            kept = engine::ReadWholeFile(entry.path()) == before;
        }
    }
    EXPECT_TRUE(kept);

    ASSERT_EQ(Run({"save", "check"}), 0);
    // WriteSave's values show through: stars 3 + 2 = 5, two entries in LIST_STAR are two completed
    // levels, and iCurrentLevel 2 counts from zero, so it is shown as level 3.
    EXPECT_NE(out.str().find("777 gems, 5 stars, 2 levels completed, level 3 on easy"),
              std::string::npos)
        << out.str();
}

// Export replaces its file whole, so it writes only where that cannot change what the name is:
// a regular file or a new name, followed through links (the links stay links); a pipe, a
// folder or the save itself is refused in one line, and left as it was. An output that cannot
// take the document is a failure, not a success.
TEST_F(SaveToolTest, ExportWritesOnlyARegularFileOrANewName) {
    WriteSave(300);
    ASSERT_EQ(Run({"save", "export"}), 0);
    const std::string document = out.str();
    ASSERT_TRUE(engine::WriteFileAtomically(file("old.xml"), "old"));
    // Link targets are relative, so they resolve against the data folder that holds the links.
    // new.xml does not exist yet, which makes to-new.xml a dangling link that export has to follow
    // to create its target.
    fs::create_symlink("old.xml", file("to-old.xml"));
    fs::create_symlink("new.xml", file("to-new.xml"));
    fs::create_symlink("PlayerData.xml", file("to-save.xml"));
    fs::create_directory(file("folder.xml"));
    const struct {
        const char* name;
        const char* written;  // nullptr: refused
        const char* says;
    } cases[] = {
        {"fresh.xml", "fresh.xml", "wrote the save document to"},
        {"old.xml", "old.xml", "wrote the save document to"},
        {"to-old.xml", "old.xml", "(through the link"},
        {"to-new.xml", "new.xml", "(through the link"},
        {"folder.xml", nullptr, "folder.xml is not a regular file"},
        {"to-save.xml", nullptr, "to-save.xml is the save itself"},
        {"PlayerData.xml", nullptr, "PlayerData.xml is the save itself"},
#if !defined(__EMSCRIPTEN__)
        {"pipe.xml", nullptr, "pipe.xml is not a regular file"},
#endif
    };
#if !defined(__EMSCRIPTEN__)
    // Opening a pipe for writing normally waits until someone reads it, so a tool that tried to
    // open this one would hang instead of failing the check.
    ASSERT_EQ(::mkfifo(file("pipe.xml").c_str(), 0600), 0);
#endif
    // The local name hides the fixture's save() from its own declaration onwards, hence
    // this->save() here and below.
    const std::string save = *engine::ReadWholeFile(this->save());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int exitCode = Run({"save", "export", file(c.name).string()});
        if (c.written) {
            EXPECT_EQ(exitCode, 0) << err.str();
            EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
            EXPECT_EQ(engine::ReadWholeFile(file(c.written)), document);
        } else {
            ExpectOneLineRefusal(exitCode, c.says);
        }
    }
    // is_symlink looks at the name itself without following it, so a link replaced by a regular
    // file would fail here even though its content is right.
    EXPECT_TRUE(fs::is_symlink(file("to-old.xml")) && fs::is_symlink(file("to-new.xml")));
    EXPECT_TRUE(fs::is_directory(file("folder.xml")));
#if !defined(__EMSCRIPTEN__)
    EXPECT_TRUE(fs::is_fifo(file("pipe.xml")));
#endif
    EXPECT_EQ(engine::ReadWholeFile(this->save()), save);

    out.setstate(std::ios::badbit);  // a full disk behind the standard output
    // The bad flag stays on out, so this step comes last. Calling SaveTool::Run directly also
    // keeps the err text of the last case, which is why the message is searched for and its lines
    // are not counted.
    EXPECT_EQ(SaveTool::Run({"save", "export"}, world.dataFolder(), out, err),
              SaveTool::kExitNotWritten);
    EXPECT_NE(err.str().find("cannot write to the standard output"), std::string::npos);
}

TEST_F(SaveToolTest, BadInputIsOneLineAndLeavesTheSaveAlone) {
    WriteSave(300);
    // The three documents fail at different depths: no XML at all, XML with another root element,
    // and the right root around a value that is not a number.
    ASSERT_TRUE(engine::WriteFileAtomically(file("notxml.xml"), "hello"));
    ASSERT_TRUE(engine::WriteFileAtomically(file("other.xml"), "<Progress/>"));
    ASSERT_TRUE(engine::WriteFileAtomically(file("badvalue.xml"),
                                            "<ThePlayerData><iGem>many</iGem></ThePlayerData>"));
    std::string before = *engine::ReadWholeFile(save());
    // The first five are wrong command words or counts of them, the next four are imports of a
    // missing or bad document, and the last is an export into a folder that does not exist. That
    // last one counts as bad input, not as kExitNotWritten.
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
    // err still holds the message of the last case in the list, so the export to dir.xml has to
    // stay last.
    EXPECT_NE(err.str().find("dir.xml"), std::string::npos);
}

TEST_F(SaveToolTest, AMissingOrUnreadableSaveIsSaidSo) {
    EXPECT_EQ(Run({"save", "check"}), SaveTool::kExitBadInput);
    EXPECT_NE(err.str().find("no save file"), std::string::npos);
    EXPECT_EQ(Run({"save", "export"}), SaveTool::kExitBadInput);

    // '!' is not in the Base64 alphabet, so decoding fails before there is any XML to parse.
    ASSERT_TRUE(engine::WriteFileAtomically(save(), "garbage!"));
    EXPECT_EQ(Run({"save", "check"}), SaveTool::kExitBadInput);
    EXPECT_NE(err.str().find("cannot be read: the text is not Base64"), std::string::npos);
    EXPECT_EQ(engine::ReadWholeFile(save()), "garbage!");

    // Imported into an empty folder: there is nothing to keep aside.
    fs::remove(save());
    // Members missing from a document keep their defaults, so an empty root element is a valid
    // import and reads back with the starting 200 gems.
    ASSERT_TRUE(engine::WriteFileAtomically(file("new.xml"), "<ThePlayerData/>"));
    EXPECT_EQ(Run({"save", "import", file("new.xml").string()}), 0) << err.str();
    EXPECT_EQ(SaveFile::Read(save(), nullptr)->iGem, 200);
}

TEST_F(SaveToolTest, ImportRefusesValuesPlayCannotGive) {
    WriteSave(300);
    const auto before = Folder();
    // Adds two weapons: the first gets 10 and 10, the second the values passed in. A bad value
    // therefore has to be reported at WeData[1], which shows that the index in the message is the
    // real one.
    auto weapons = [](PlayerData& p, int ammo, int magazine) {
        for (int i = 0; i < 2; ++i) {
            auto w = std::make_shared<GunData::Saved>();
            w->iCurrentAmmo = i ? ammo : 10;
            w->iCurrentAmmoInMagazine = i ? magazine : 10;
            p.LIST_WEAPON.push_back(w);
        }
    };
    struct Case {
        const char* says;
        // A std::function, because some of the cases capture the weapons helper and could not be
        // plain function pointers.
        std::function<void(PlayerData&)> spoil;
    };
    const Case cases[] = {
        {"iGem is -1, below 0", [](PlayerData& p) { p.iGem = -1; }},
        {"iGem is 2147483647, more than 999999999", [](PlayerData& p) { p.iGem = INT_MAX; }},
        {"LIST_WEAPON/WeData[1]/iCurrentAmmo is 100000000, more than 99999999",
         [&](PlayerData& p) { weapons(p, 100'000'000, 0); }},
        {"LIST_WEAPON equips no gun",
         [&](PlayerData& p) {
             // The ammunition is within bounds for both weapons, so the refusal comes from the
             // list as a whole.
             weapons(p, 10, 10);
             p.LIST_WEAPON[0]->bIsDefaultGun = true;
         }},
        {"LIST_WEAPON/WeData[1]/iCurrentAmmo is -5", [&](PlayerData& p) { weapons(p, -5, 0); }},
        {"LIST_WEAPON/WeData[1]/iCurrentAmmoInMagazin is -1",
         [&](PlayerData& p) { weapons(p, 0, -1); }},
        {"LIST_SUPPORT/SuData[0]/iCurrentValue is -3",
         [](PlayerData& p) {
             p.LIST_SUPPORT.push_back(std::make_shared<SupportData::Saved>());
             p.LIST_SUPPORT[0]->iCurrentValue = -3;
         }},
        {"LIST_STAR/int[1] is 0, not from 1 to 3",
         [](PlayerData& p) {
             p.LIST_STAR = {3, 0};
         }},
        {"LIST_STAR/int[0] is 4", [](PlayerData& p) { p.LIST_STAR = {4}; }},
        {"LIST_STAR holds 46 levels, more than the 45",
         [](PlayerData& p) { p.LIST_STAR.assign(46, 1); }},
        {"iCurrentLevel is 45, not from 0 to 44", [](PlayerData& p) { p.iCurrentLevel = 45; }},
        {"iCurrentLevel is -1", [](PlayerData& p) { p.iCurrentLevel = -1; }},
        {"iCurrentDay is -2, below -1", [](PlayerData& p) { p.iCurrentDay = -2; }},
        {"LIST_SUPPORT/SuData[0]/iCurrentValue is 1000000, more than 999999",
         [](PlayerData& p) {
             p.LIST_SUPPORT.push_back(std::make_shared<SupportData::Saved>());
             p.LIST_SUPPORT[0]->iCurrentValue = 1'000'000;
         }},
        {"iCheckInMonth is 13",
         [](PlayerData& p) {
             p.iCheckInYear = 2026;
             p.iCheckInMonth = 13;
             p.iCheckInDay = 1;
         }},
        {"iCheckInDay is 29, not a day of 2025-2",
         [](PlayerData& p) {
             // 2025 is not a leap year, so February ends at 28. The same day in 2024 is accepted
             // further down.
             p.iCheckInYear = 2025;
             p.iCheckInMonth = 2;
             p.iCheckInDay = 29;
         }},
        {"iCheckInYear is 0", [](PlayerData& p) { p.iCheckInDay = 5; }},
    };
    for (const Case& c : cases) {
        // Each case starts from default data, which import accepts, so the spoilt member alone
        // causes the refusal.
        PlayerData spoilt;
        c.spoil(spoilt);
        ASSERT_TRUE(
            engine::WriteFileAtomically(file("spoilt.xml"), PlayerDataXml::Serialize(spoilt)));
        ExpectOneLineRefusal(Run({"save", "import", file("spoilt.xml").string()}),
                             file("spoilt.xml").string() + ": " + c.says);
        // Removed before the comparison, since the snapshot was taken without it. What remains
        // must match exactly, so a refused import may not leave a backup either.
        fs::remove(file("spoilt.xml"));
        EXPECT_EQ(Folder(), before) << c.says;
    }
    // A member name the game does not know is refused by the reader already.
    ASSERT_TRUE(engine::WriteFileAtomically(
        file("hard.xml"),
        "<ThePlayerData><CURRENT_DIFFICUFT>hard</CURRENT_DIFFICUFT></ThePlayerData>"));
    ExpectOneLineRefusal(Run({"save", "import", file("hard.xml").string()}), "CURRENT_DIFFICUFT");
    fs::remove(file("hard.xml"));
    EXPECT_EQ(Folder(), before);

    // Everything at the edge of what play gives is taken.
    PlayerData edge;
    // These sit right beside refused values: 0 gems against -1, 45 levels against 46, level 44
    // against 45.
    edge.iGem = 0;
    edge.LIST_STAR.assign(45, 3);
    edge.iCurrentLevel = 44;
    edge.iCurrentDay = 57;
    edge.iCheckInYear = 2024;
    edge.iCheckInMonth = 2;
    edge.iCheckInDay = 29;
    ASSERT_TRUE(engine::WriteFileAtomically(file("edge.xml"), PlayerDataXml::Serialize(edge)));
    EXPECT_EQ(Run({"save", "import", file("edge.xml").string()}), 0) << err.str();
    // 45 levels with 3 stars each make 135.
    EXPECT_EQ(SaveFile::Read(save(), nullptr)->GetTotalStar(), 135);
}

TEST_F(SaveToolTest, ImportRefusesWhileAGameHoldsTheFolder) {
    if (!testing_support::kPlatformStartsPrograms) GTEST_SKIP() << "one page per storage here";
    WriteSave(300);
    ASSERT_TRUE(engine::WriteFileAtomically(file("new.xml"), "<ThePlayerData/>"));
    // The lock is held by this local until the test ends. The import runs in the same process, so
    // the lock has to keep out a second holder there too.
    engine::DataFolderLock game(world.dataFolder());
    ASSERT_TRUE(game.held());
    // Taken once the lock is held, so anything the lock itself puts in the folder is part of both
    // snapshots.
    const auto before = Folder();
    ExpectOneLineRefusal(Run({"save", "import", file("new.xml").string()}),
                         "the data folder " + world.dataFolder().string() +
                             " is in use by another game; close it before importing");
    EXPECT_EQ(Folder(), before) << "nothing written";
}

}  // namespace
}  // namespace game

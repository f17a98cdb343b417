// The settings store on disk: what it keeps, how it writes, and how it survives bad files.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "tests/support/Platform.h"
#include "tests/support/TestWorld.h"

using engine::Settings;
using testing_support::TestWorld;

namespace {

struct SettingsTest : ::testing::Test {
    // Declared before `file`, whose initialiser asks the world for its data folder; members are
    // built in the order they are declared.
    TestWorld world{{.settingsOnDisk = true}};
    std::filesystem::path file = world.dataFolder() / "settings";

    // Puts the text on disk behind the store's back and then has the store read it. The temporary
    // stream is closed before Open runs, and binary mode keeps the line ends as given.
    void Write(const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
        Settings::Open(file);
    }
    // Finds the files by the start of their name, because what follows "settings.bad-" differs
    // from one to the next.
    std::vector<std::filesystem::path> MovedAside() {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(world.dataFolder())) {
            if (e.path().filename().string().starts_with("settings.bad-"))
                found.push_back(e.path());
        }
        return found;
    }
};

TEST_F(SettingsTest, ValuesSurviveAReopenIncludingAwkwardText) {
    Settings::SetString("Sound", "off");
    Settings::SetInt("firsttime", 1);
    // The file holds one entry per line, with type, key and value parted by spaces, as in "s Sound
    // off". A space in the key, or a line break or backslash in the value, would be misread unless
    // it is escaped on writing and restored on reading.
    Settings::SetString("odd key", "two words\nand a line\\break");
    world.Step();  // written at the end of the frame
    Settings::Open(file);
    EXPECT_EQ(Settings::GetString("Sound"), "off");
    EXPECT_EQ(Settings::GetInt("firsttime"), 1);
    EXPECT_EQ(Settings::GetString("odd key"), "two words\nand a line\\break");
}

TEST_F(SettingsTest, MissingKeysAndWrongTypesGiveTheFallback) {
    Settings::SetString("Music", "on");
    // "on" is stored as a string, so asking for an integer gives the fallback 7 and not a
    // converted value.
    EXPECT_EQ(Settings::GetInt("Music", 7), 7);
    EXPECT_EQ(Settings::GetString("nothing", "x"), "x");
    EXPECT_FALSE(Settings::HasKey("nothing"));
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("Music"));
}

TEST_F(SettingsTest, NothingIsWrittenUntilTheFrameEndsOrSaveIsCalled) {
    Settings::SetInt("firsttime", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Settings::Save());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(SettingsTest, AValueSetToWhatItIsWritesNothing) {
    int writes = 0;
    // The persister is called after each completed write, so it serves as a counter of writes.
    engine::App::SetDataPersister([&writes] { ++writes; });
    Settings::SetString("Sound", "on");
    Settings::SetInt("firsttime", 1);
    EXPECT_TRUE(Settings::Save());
    // The same values again leave nothing to save, so neither this Save nor the end of the frame
    // writes, and the count stays at 1.
    Settings::SetString("Sound", "on");
    Settings::SetInt("firsttime", 1);
    EXPECT_TRUE(Settings::Save()) << "nothing to write is no failure";
    world.Step();
    EXPECT_EQ(writes, 1) << "a full disk is not asked again for what it holds";
    Settings::SetInt("Sound", 1);  // the same key with another type is a change
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(writes, 2);
    // The persister holds a reference to the local `writes` and has to be removed before that goes
    // out of scope.
    engine::App::SetDataPersister(nullptr);
}

// An unreadable file is kept aside whole and the empty store takes its place at once: at no
// moment is there no settings file (a kill then would leave the next start without one).
TEST_F(SettingsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // In turn: no header line, an unknown entry type, an integer that is no number, an unknown
    // escape, and a file with nothing in it. One bad entry under a good header is enough to make
    // the whole file unreadable.
    for (const char* bad : {"garbage\n", "# lastline settings 1\nx key 1\n",
                            "# lastline settings 1\ni firsttime notanumber\n",
                            "# lastline settings 1\ns key bad\\escape\n", ""}) {
        SCOPED_TRACE(bad);
        // The copies and log lines of the case before are cleared, so that the counts of exactly
        // one below speak for this case alone.
        for (const auto& p : MovedAside())
            std::filesystem::remove(p);
        world.log().Clear();
        Write(bad);
        EXPECT_FALSE(Settings::HasKey("firsttime"));
        EXPECT_TRUE(Settings::WasUnreadable()) << "what it held is unknown, not absent";
        ASSERT_EQ(MovedAside().size(), 1u);
        EXPECT_EQ(engine::ReadWholeFile(MovedAside()[0]), bad) << "the bad file is kept as it was";
        EXPECT_EQ(world.log().Count("settings file"), 1u);
        // No Save has been called yet: opening the bad file has already written the new one.
        EXPECT_EQ(engine::ReadWholeFile(file), Settings::Serialize()) << "replaced by the store";
        Settings::SetInt("firsttime", 1);
        EXPECT_TRUE(Settings::Save()) << "and the store goes on working";
        Settings::DeleteAll();
        EXPECT_FALSE(Settings::WasUnreadable()) << "a reset forgets it with the rest";
    }
}

TEST_F(SettingsTest, AFolderWhereTheFileShouldBeIsSaidSoAndMovedAside) {
    std::filesystem::create_directory(file);
    Settings::Open(file);
    EXPECT_EQ(world.log().Count(file.string() + " is a folder, not a file"), 1u);
    EXPECT_TRUE(Settings::WasUnreadable());
    ASSERT_EQ(MovedAside().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(MovedAside()[0]));
    // After a save, an ordinary file stands where the folder was, so the next Open reads it and no
    // longer reports the store as unreadable.
    Settings::SetInt("firsttime", 1);
    EXPECT_TRUE(Settings::Save());
    Settings::Open(file);
    EXPECT_FALSE(Settings::WasUnreadable());
}

TEST_F(SettingsTest, AnInterruptedReplacementLeavesTheOldFile) {
    Settings::SetString("Sound", "on");
    ASSERT_TRUE(Settings::Save());
    std::string before = *engine::ReadWholeFile(file);
    {
        // The writer goes out of scope without a Commit. What it wrote must then vanish along with
        // its temporary file, and the settings file must keep its old bytes.
        engine::AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.Write("# lastline settings 1\ns Sound off\n"));
        // the game dies here, before Commit
    }
    EXPECT_EQ(engine::ReadWholeFile(file), before);
    for (const auto& e : std::filesystem::directory_iterator(world.dataFolder())) {
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
            << "no temporary file is left behind";
    }
}

TEST_F(SettingsTest, AWriteAGameCrashedInIsTidiedAwayWhenTheStoreOpens) {
    if (!testing_support::kPlatformStartsPrograms) GTEST_SKIP() << "one process only here";
    Settings::SetString("Sound", "off");
    ASSERT_TRUE(Settings::Save());
    // The temporary file's name carries a process number. Opening the store removes such a file
    // when that process is no longer there, so the number must be one that no running process has.
    const std::string gone = std::to_string(INT_MAX);  // no process has that number
    const std::filesystem::path cutShort = world.dataFolder() / ("settings.tmp-" + gone + "-4");
    // The text breaks off in the middle of a key, as a write cut short would. The settings file
    // beside it is whole and must keep its value.
    ASSERT_TRUE(engine::WriteFileAtomically(cutShort, "# lastline settings 1\ns Sou"));
    Settings::Open(file);
    EXPECT_FALSE(std::filesystem::exists(cutShort));
    EXPECT_EQ(Settings::GetString("Sound"), "off");
}

TEST_F(SettingsTest, AFailedWriteIsReportedOnceAndRetried) {
    std::filesystem::path folder = world.dataFolder() / "gone";
    std::filesystem::create_directories(folder);
    Settings::Open(folder / "settings");
    // The store still points into this folder, so every write fails until it is back.
    std::filesystem::remove_all(folder);
    Settings::SetInt("firsttime", 1);
    // The change stays unsaved over three frames, yet the log gets a single line and not one per
    // frame.
    world.Step(3);
    EXPECT_EQ(world.log().Count("settings not saved"), 1u);
    std::filesystem::create_directories(folder);
    // Nothing is set again here: the change from before is still waiting, and the end of one frame
    // is enough to write it.
    world.Step();
    Settings::Open(folder / "settings");
    EXPECT_EQ(Settings::GetInt("firsttime"), 1) << "the retry wrote it once the folder was back";
}

}  // namespace

// Whole-file writes, files kept aside and the leftovers of writes a crash cut short: nothing
// already in the folder is ever replaced by a file kept aside, odd paths give a reason instead
// of an exception, and a folder where a file should be is named as such.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "tests/support/Platform.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestWorld;

struct AtomicFileTest : ::testing::Test {
    TestWorld world;
    fs::path file = world.dataFolder() / "PlayerData.xml";

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(world.dataFolder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs `keepAside` with `occupy` having taken the first name a file kept aside with
    // `suffix` would get; tried again should the clock pass a second meanwhile, so
    // `keepAside` makes what it keeps aside itself each time.
    std::optional<fs::path> WithFirstNameTaken(
        const std::string& suffix, const std::function<void(const fs::path&)>& occupy,
        const std::function<std::optional<fs::path>()>& keepAside) {
        for (;;) {
            std::string stamp = engine::FileTimeStamp();
            fs::path first = file.string() + suffix + "-" + stamp;
            occupy(first);
            std::optional<fs::path> kept = keepAside();
            if (engine::FileTimeStamp() == stamp) return kept;
            fs::remove_all(first);
            if (kept) fs::remove_all(*kept);
        }
    }
};

TEST_F(AtomicFileTest, AFileWrittenWholeIsForItsPlayerAlone) {
    ASSERT_TRUE(engine::WriteFileAtomically(file, "one player's progress"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, AFileKeptAsideNeverTakesTheNameOfWhatIsThere) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> occupy;
    };
    const Case cases[] = {
        {"a file", [](const fs::path& p) { ASSERT_TRUE(engine::WriteFileAtomically(p, "mine")); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(world.dataFolder());
        fs::create_directories(world.dataFolder());
        fs::path first;
        std::optional<fs::path> moved = WithFirstNameTaken(
            ".bad", [&](const fs::path& p) { c.occupy(first = p); },
            [&]() -> std::optional<fs::path> {
                if (!engine::WriteFileAtomically(file, "unreadable")) return std::nullopt;
                return engine::MoveAside(file, ".bad");
            });
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->string(), first.string() + "-2");
        EXPECT_EQ(engine::ReadWholeFile(*moved), "unreadable");
        fs::file_type occupant = fs::symlink_status(first).type();
        EXPECT_NE(occupant, fs::file_type::not_found) << "what was there is still there";
        if (occupant == fs::file_type::regular) {
            EXPECT_EQ(engine::ReadWholeFile(first), "mine");
        }

        // A new file kept aside (the copy before an import) follows the same rule.
        ASSERT_TRUE(engine::WriteFileAtomically(file, "current"));
        std::optional<fs::path> copy = WithFirstNameTaken(
            ".copy", [&](const fs::path& p) { c.occupy(first = p); },
            [&]() -> std::optional<fs::path> {
                engine::AtomicFileWriter writer(file);
                if (!writer.Write("copy")) return std::nullopt;
                return writer.CommitAside(".copy");
            });
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->string(), first.string() + "-2");
        EXPECT_EQ(engine::ReadWholeFile(*copy), "copy");
        EXPECT_EQ(engine::ReadWholeFile(file), "current");
        EXPECT_EQ(fs::symlink_status(first).type(), occupant);
    }
}

TEST_F(AtomicFileTest, ANameTooLongForTheFolderIsAReasonNotAnException) {
    // A name that fits, but not with the mark of a file kept aside (255 bytes at most).
    fs::path longName = world.dataFolder() / std::string(240, 'x');
    std::ofstream(longName) << "kept";
    std::string error;
    std::optional<fs::path> moved;
    EXPECT_NO_THROW(moved = engine::MoveAside(longName, ".unreadable", &error));
    EXPECT_FALSE(moved);
    EXPECT_NE(error.find("cannot move " + longName.string()), std::string::npos) << error;
    EXPECT_EQ(engine::ReadWholeFile(longName), "kept");
}

TEST_F(AtomicFileTest, AFolderWhereTheFileShouldBeIsSaidSoAndLeftAlone) {
    fs::create_directory(file);
    std::string error;
    EXPECT_FALSE(engine::ReadWholeFile(file, &error));
    EXPECT_EQ(error, file.string() + " is a folder, not a file");
    EXPECT_FALSE(engine::WriteFileAtomically(file, "new", &error));
    EXPECT_EQ(error, "cannot replace " + file.string() + ": it is a folder, not a file");
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(Names(), std::vector<std::string>{"PlayerData.xml"}) << "no temporary file stays";
}

// Only a regular file within its limit is read: a pipe is refused without waiting for a
// writer, a device without reading it for ever, a file one byte over the limit whole.
TEST_F(AtomicFileTest, OnlyARegularFileWithinItsLimitIsRead) {
    std::ofstream(file) << "12345678";
    EXPECT_EQ(engine::ReadWholeFile(file, nullptr, 8), "12345678");
    struct Case {
        fs::path path;
        std::string says;
    };
    std::vector<Case> cases = {{file, file.string() + " is too large: more than 7 bytes"}};
#if !defined(__EMSCRIPTEN__)
    const fs::path pipe = world.dataFolder() / "script.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    cases.push_back({pipe, pipe.string() + " is a pipe, not a regular file"});
    cases.push_back({"/dev/zero", "/dev/zero is a device, not a regular file"});
    const fs::path link = world.dataFolder() / "settings";
    fs::create_symlink("/dev/urandom", link);
    cases.push_back({link, link.string() + " is a device, not a regular file"});
#endif
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::ReadWholeFile(c.path, &error, 7)) << c.path;
        EXPECT_EQ(error, c.says);
    }
    EXPECT_EQ(engine::ByteSize(64 << 10), "64 KiB");
    EXPECT_EQ(engine::ByteSize(16 << 20), "16 MiB");
}

TEST_F(AtomicFileTest, OnlyTheLeftoversOfWritersThatAreGoneAreRemoved) {
    if (!testing_support::kPlatformStartsPrograms) GTEST_SKIP() << "one process only here";
    const std::string gone = std::to_string(INT_MAX);  // no process has that number
    engine::AtomicFileWriter running(file);            // this process is still writing
    ASSERT_TRUE(running.Write("half"));
    const std::string kept[] = {
        "PlayerData.xml.tmp-notanumber-0",    "PlayerData.xml.tmp-" + gone,
        "PlayerData.xml.tmp-" + gone + "-x",  "settings.tmp-" + gone + "-0",
        "PlayerData.xml.old-20260101-000000",
    };
    for (const std::string& name : kept)
        ASSERT_TRUE(engine::WriteFileAtomically(world.dataFolder() / name, "x"));
    ASSERT_TRUE(engine::WriteFileAtomically(
        world.dataFolder() / ("PlayerData.xml.tmp-" + gone + "-3"), "cut short"));

    EXPECT_EQ(engine::AtomicFileWriter::RemoveLeftovers(file), 1);
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back(running.temporaryPath().filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

}  // namespace

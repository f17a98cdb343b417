// The log keeps a frame's lines until the frame ends, yet every line says exactly what it
// said when each was written at once, in the same order, in the same file.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Compares the log's text with what an output stream makes of the same parts, then runs the log
// against real files in a test world's folder and reads them back. Lines reach a file through
// engine::Log and return through Messages, which drops the time stamps so that whole lines can be
// compared exactly. The log is one shared target, so each test opens its own file, logs, and
// closes it before the final reading. The death tests do their logging in child processes and
// leave the reading to the parent.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened gives an empty string, so a missing log and an empty one look
    // the same to the callers.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a log file without their time stamps.
std::vector<std::string> Messages(const std::filesystem::path& path) {
    std::vector<std::string> out;
    std::istringstream in(ReadAll(path));
    for (std::string line; std::getline(in, line);)
        out.push_back(line.substr(std::min(line.size(), std::size_t{20})));
    return out;
}

// Streams the parts left to right with the default format, which gives the expected text: six
// significant digits, so 123456789.0 becomes 1.23457e+08, and bools as 1 and 0.
template <class... Parts>
std::string Streamed(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Makes one Put call per part on the same LogText; the comma fold keeps them in argument order.
template <class... Parts>
std::string Put(const Parts&... parts) {
    engine::LogText text;
    (text.Put(parts), ...);
    return std::string(text.view());
}

TEST(LogTextTest, WritesEveryPartAsAStreamWould) {
    // A null C string must add nothing. Streaming one is undefined, so that case compares with a
    // text written by hand.
    const char* none = nullptr;
    // Long enough to show that a big part is neither cut short nor swallows the " end" put after
    // it.
    const std::string longLine(700, 'z');
    std::vector<std::pair<std::string, std::string>> cases = {
        {Put("DAMAGE: ", 42.5f), Streamed("DAMAGE: ", 42.5f)},
        {Put(0.1f, ' ', 1e-7, ' ', 123456789.0, ' ', -0.0, ' ', 1.0f / 3.0f),
         Streamed(0.1f, ' ', 1e-7, ' ', 123456789.0, ' ', -0.0, ' ', 1.0f / 3.0f)},
        {Put(std::numeric_limits<double>::infinity(), ' ', 2e300 * 10),
         Streamed(std::numeric_limits<double>::infinity(), ' ', 2e300 * 10)},
        {Put(-7, ' ', std::numeric_limits<std::int64_t>::min(), ' ',
             std::numeric_limits<std::uint64_t>::max(), ' ', short{-3}, ' ', 9u),
         Streamed(-7, ' ', std::numeric_limits<std::int64_t>::min(), ' ',
                  std::numeric_limits<std::uint64_t>::max(), ' ', short{-3}, ' ', 9u)},
        {Put(true, false, 'x', static_cast<signed char>('y'), static_cast<unsigned char>('z')),
         Streamed(true, false, 'x', static_cast<signed char>('y'),
                  static_cast<unsigned char>('z'))},
        {Put(std::string("wave "), std::string_view("3"), "/", none, "5"), "wave 3/5"},
        {Put("start ", longLine, " end"), "start " + longLine + " end"},
    };
    for (const auto& [put, streamed] : cases)
        EXPECT_EQ(put, streamed);
}

// The gun updates before the reader, so each reading shows the file after that frame's shots. In
// frame 1 both lines still wait. In frame 2 the file holds frame 1's lines, then "DAMAGE: 20"
// pushed out by the warning, while "after 2" waits again.
TEST(LogTest, AFramesLinesWaitForItsEndAndAWarningTakesThemAlong) {
    TestWorld world;
    const std::filesystem::path path = world.dataFolder() / "frame.log";
    engine::Log::OpenFile(path);

    struct Shooter : engine::Component {
        int frame = 0;
        void Update() override {
            ++frame;
            engine::Log::Info("DAMAGE: ", 10 * frame);
            if (frame == 2) engine::Log::Warning("the magazine is empty");
            engine::Log::Info("after ", frame);
        }
    };
    struct Reader : engine::Component {
        std::filesystem::path file;
        std::vector<std::vector<std::string>> seen;
        void Update() override { seen.push_back(Messages(file)); }
    };
    engine::CreateGameObject("gun").AddComponent<Shooter>();
    auto& reader = engine::CreateGameObject("reader").AddComponent<Reader>();
    // Must be set before the first step, since Update reads this path.
    reader.file = path;
    world.Step(2);
    engine::Log::CloseFile();

    using Lines = std::vector<std::string>;
    // Stops the test here if a frame was missed, because the checks below index both readings.
    ASSERT_EQ(reader.seen.size(), 2u);
    EXPECT_EQ(reader.seen[0], Lines{}) << "nothing is written while the frame runs";
    EXPECT_EQ(reader.seen[1],
              (Lines{"I DAMAGE: 10", "I after 1", "I DAMAGE: 20", "W the magazine is empty"}))
        << "a warning goes out at once, after the lines before it";
    EXPECT_EQ(Messages(path), (Lines{"I DAMAGE: 10", "I after 1", "I DAMAGE: 20",
                                     "W the magazine is empty", "I after 2"}));
}

// A full file moves aside between the same two lines whether the lines waited or not.
TEST(LogTest, AFullFileIsCutBetweenTheSameLinesWhenLinesWait) {
    // Each line takes 46 or 47 bytes with its stamp and line end, so twelve come to about 550 and
    // overrun the 200 byte limit more than once. Only the last file moved aside and the current
    // one are compared.
    TestWorld world;
    std::vector<std::vector<std::string>> files;
    for (bool held : {false, true}) {
        const std::filesystem::path path = world.dataFolder() / (held ? "held.log" : "now.log");
        engine::Log::OpenFile(path, 200);
        {
            // Optional, so that one loop body serves both runs; the hold ends with this block,
            // before the file is closed.
            std::optional<engine::Log::FrameHold> hold;
            if (held) hold.emplace();
            for (int i = 0; i < 12; ++i)
                engine::Log::Info("line ", i, " of a long battle");
        }
        engine::Log::CloseFile();
        std::filesystem::path old = path;
        old += ".1";
        // The order is now's old and current file, then held's, hence the pairs 0 with 2 and 1
        // with 3 below.
        files.push_back(Messages(old));
        files.push_back(Messages(path));
    }
    // Without this, two runs that never moved a file aside would compare as equal.
    EXPECT_FALSE(files[0].empty());
    EXPECT_EQ(files[0], files[2]);
    EXPECT_EQ(files[1], files[3]);
}

// The log is its player's own: made for them alone (and an older one made so), and never
// appended to through a link planted under its name.
TEST(LogTest, TheLogIsItsPlayersAloneAndNeverWrittenThroughALink) {
    TestWorld world;
    namespace fs = std::filesystem;
    const fs::path older = world.dataFolder() / "older.log";
    std::ofstream(older) << "an older line\n";
    // Set outright, so the starting mode does not depend on the umask: others can read the file
    // until the log opens it.
    fs::permissions(older, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    for (const fs::path& path : {world.dataFolder() / "new.log", older}) {
        engine::Log::OpenFile(path);
        engine::Log::Info("a line");
        engine::Log::CloseFile();
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << path;
    }

    const fs::path elsewhere = world.dataFolder() / "elsewhere.txt";
    std::ofstream(elsewhere) << "the player's own file\n";
    const fs::path link = world.dataFolder() / "link.log";
    fs::create_symlink(elsewhere, link);
    engine::Log::OpenFile(link);
    engine::Log::Info("a line that must not land elsewhere");
    engine::Log::CloseFile();
    EXPECT_EQ(ReadAll(elsewhere), "the player's own file\n");
    // The link itself must also stay in place, not be replaced by a new log.
    EXPECT_TRUE(fs::is_symlink(link));
}

#if GTEST_HAS_DEATH_TEST
// A crash in the middle of a frame, or an exit from it, still leaves the frame's lines.
TEST(LogDeathTest, TheWaitingLinesSurviveACrashAndAnExit) {
    TestWorld world;
    const std::filesystem::path crashed = world.dataFolder() / "crash.log";
    const std::filesystem::path exited = world.dataFolder() / "exit.log";
    // The signal ends the child without running destructors, so the hold never gets to release its
    // line; the handler installed by FlushOnFatalSignals has to write it. The child must still die
    // by a signal.
    EXPECT_EXIT(
        {
            engine::Log::OpenFile(crashed);
            engine::Log::FlushOnFatalSignals();
            engine::Log::FrameHold frame;
            engine::Log::Info("the last words");
            std::raise(SIGSEGV);
        },
        [](int status) { return WIFSIGNALED(status); }, "");
    // std::exit does not unwind the stack, so the hold's destructor is skipped here too, this time
    // with no signal handler installed.
    EXPECT_EXIT(
        {
            engine::Log::OpenFile(exited);
            engine::Log::FrameHold frame;
            engine::Log::Info("goodbye");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Messages(crashed), std::vector<std::string>{"I the last words"});
    EXPECT_EQ(Messages(exited), std::vector<std::string>{"I goodbye"});
}
#endif

}  // namespace

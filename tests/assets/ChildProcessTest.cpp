// The one way the build tools and the tests run another program: its exit code and both its
// streams kept, its arguments, environment and folder as given, one line saying why a program
// did not start, and a program that outlives its time killed and said to be.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tools/common/ChildProcess.h"

namespace {

using tools::ChildEnd;
using tools::ChildProcess;
using namespace std::chrono_literals;

TEST(ChildProcessTest, RunsAProgramAsAShellWouldWithoutOne) {
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> arguments;
        ChildProcess::Options options;
        int exitCode;
        std::string out;
        std::string err;  // what the error stream holds (all of it, or the line that says why)
        bool timedOut = false;
    };
    ChildProcess::Options variable;
    variable.environment = {{"LASTLINE_CHILD", "set for it"}};
    ChildProcess::Options inRoot;
    inRoot.directory = "/";
    ChildProcess::Options nowhere;
    nowhere.directory = "/nonexistent-folder";
    ChildProcess::Options brief;
    brief.timeout = 200ms;
    const std::vector<Case> cases = {
        {"exit code and both streams",
         "sh",
         {"-c", "printf out; printf err >&2; exit 3"},
         {},
         3,
         "out",
         "err"},
        {"arguments as they are",
         "printf",
         {"[%s]", "a b", "'c'", "$HOME", ""},
         {},
         0,
         "[a b]['c'][$HOME][]",
         ""},
        {"its environment",
         "sh",
         {"-c", "printf %s \"$LASTLINE_CHILD\""},
         variable,
         0,
         "set for it",
         ""},
        {"its folder", "sh", {"-c", "pwd"}, inRoot, 0, "/\n", ""},
        {"nothing to read", "cat", {}, {}, 0, "", ""},
        {"a name not on PATH",
         "no-such-program-of-ours",
         {},
         {},
         127,
         "",
         "cannot start no-such-program-of-ours: not found on PATH\n"},
        {"a path to nothing",
         "/nonexistent-folder/program",
         {},
         {},
         127,
         "",
         "cannot start /nonexistent-folder/program: No such file or directory\n"},
        {"a folder that is not there",
         "sh",
         {"-c", "true"},
         nowhere,
         127,
         "",
         "cannot start sh in /nonexistent-folder: No such file or directory\n"},
        {"past its time",
         "sh",
         {"-c", "printf started; exec sleep 30"},
         brief,
         128 + 9,
         "started",
         "sh did not end within 0.2 s and was killed\n",
         true},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        ChildEnd end = ChildProcess::Run(c.program, c.arguments, c.options);
        EXPECT_EQ(end.exitCode, c.exitCode) << c.what << ": " << end.err;
        EXPECT_EQ(end.out, c.out) << c.what;
        EXPECT_EQ(end.err, c.err) << c.what;
        EXPECT_EQ(end.timedOut, c.timedOut) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << c.what;
    }
}

// Runs go at once: each is started, then each finished, and one dropped unfinished is killed.
TEST(ChildProcessTest, SeveralAtOnce) {
    std::vector<ChildProcess> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(
            ChildProcess::Start("sh", {"-c", "sleep 0.2; printf " + std::to_string(i)}, {}));
    const auto start = std::chrono::steady_clock::now();
    { ChildProcess dropped = ChildProcess::Start("sleep", {"30"}, {}); }
    for (int i = 0; i < 3; ++i) {
        ChildEnd end = runs[static_cast<std::size_t>(i)].Finish();
        EXPECT_EQ(end.exitCode, 0) << end.err;
        EXPECT_EQ(end.out, std::to_string(i));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace

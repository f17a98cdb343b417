#pragma once
// A program started as a child process the way a shell starts it, but without a shell: its
// arguments are passed as they are, its standard input is empty, and what it writes to its
// two streams is kept until it ends. Several runs can go at once: start them all, then finish
// each. A run still going when its object goes (a test that stopped early) is killed, and so
// is every run whose test program dies, so that no game outlives its test.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// What a finished run left.
struct ProgramEnd {
    int exitCode = -1;  // the program's own, or 128 + the signal that ended it
    std::string out;
    std::string err;

    // How many lines the error stream holds (a last line without its break counts too).
    [[nodiscard]] int ErrLines() const;
    // How often `text` occurs in the error stream.
    [[nodiscard]] int CountInErr(std::string_view text) const;
};

// How often `fragment` occurs in `text`.
[[nodiscard]] int Occurrences(std::string_view text, std::string_view fragment);

// Success when the run ended with `code`; otherwise the code it gave and what it wrote.
[[nodiscard]] testing::AssertionResult Exited(const ProgramEnd& end, int code);

class ProgramRun {
public:
    struct Options {
        std::filesystem::path directory{};  // where it runs; empty: where the test runs
        // Variables set for it on top of the test's own environment.
        std::vector<std::pair<std::string, std::string>> environment{};
    };

    // Starts `program` with `arguments`. A program that cannot be started ends with code 127
    // and says why on its error stream.
    [[nodiscard]] static ProgramRun Start(const std::filesystem::path& program,
                                          const std::vector<std::string>& arguments,
                                          const Options& options);

    ProgramRun(ProgramRun&& other) noexcept;
    ProgramRun& operator=(ProgramRun&& other) noexcept;
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    ~ProgramRun();

    // Waits for the program to end. Once only.
    [[nodiscard]] ProgramEnd Finish();

private:
    ProgramRun(pid_t pid, int out, int err) : pid_(pid), out_(out), err_(err) {}
    void Release();

    pid_t pid_ = -1;
    int out_ = -1;  // anonymous files the two streams go to
    int err_ = -1;
};

}  // namespace testing_support

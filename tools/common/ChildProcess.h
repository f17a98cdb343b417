#pragma once
// Another program run as a child process the way a shell runs it, but without a shell: its
// arguments are passed as they are, a bare name is looked up on PATH, its standard input is
// empty, and what it writes to its two streams is kept until it ends. Several can run at once:
// start them all, then finish each. The build tools (rsvg-convert, the game's own --help for
// the manual) and the tests (the game itself) all run their programs through it.
//
// Every run has a time limit: a program still going when it is up is killed and its end says
// so, so that a hanging program cannot hang the build or a test. A run still going when its
// object goes (a test that stopped early) is killed too, and so is every run whose starter
// dies, so that no game outlives its test.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

// What a finished run left.
struct ChildEnd {
    int exitCode = -1;      // the program's own, or 128 + the signal that ended it
    bool timedOut = false;  // killed when its time was up (the error stream says so too)
    std::string out;
    std::string err;

    // How many lines the error stream holds (a last line without its break counts too).
    [[nodiscard]] int ErrLines() const;
    // How often `text` occurs in the error stream.
    [[nodiscard]] int CountInErr(std::string_view text) const;
};

class ChildProcess {
public:
    // Past the longest run a build step or a test makes on a loaded machine.
    static constexpr std::chrono::seconds kDefaultTimeout{300};

    struct Options {
        std::filesystem::path directory{};  // where it runs; empty: where its starter runs
        // Variables set for it on top of its starter's own environment.
        std::vector<std::pair<std::string, std::string>> environment{};
        std::chrono::milliseconds timeout{kDefaultTimeout};
    };

    // Starts `program` with `arguments`. A program that cannot be started ends with code 127
    // and says why on its error stream. Throws only when this process can start none at all.
    [[nodiscard]] static ChildProcess Start(const std::filesystem::path& program,
                                            const std::vector<std::string>& arguments,
                                            const Options& options);
    // Start, then Finish.
    [[nodiscard]] static ChildEnd Run(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments,
                                      const Options& options);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Waits for the program to end, or for its time to be up. Once only.
    [[nodiscard]] ChildEnd Finish();

private:
    ChildProcess(pid_t pid, int out, int err, std::string program,
                 std::chrono::milliseconds timeout);
    void Release();

    pid_t pid_ = -1;
    int out_ = -1;  // anonymous files the two streams go to
    int err_ = -1;
    std::string program_;
    std::chrono::milliseconds timeout_{};
    std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace tools

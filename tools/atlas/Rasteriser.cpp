/*
 * Checks an SVG, then runs the converter as a child process and turns its exit code and error
 * output into success or a ToolError. Run starts the child, collects what it prints on its error
 * stream through a pipe and waits for it to end.
 */
#include "tools/atlas/Rasteriser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "tools/atlas/SvgSource.h"
#include "tools/common/ToolError.h"

extern char** environ;

namespace tools {
namespace {

// Runs the program and returns its exit code; its error output comes back in `messages`.
int Run(std::vector<std::string> args, std::string& messages) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The pointers lead into the strings of `args`, which must stay unchanged until the spawn; the
    // list has to end in a null.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading, or read would never see the end of the
    // stream and would wait forever.
    close(pipeEnds[1]);
    std::array<char, 512> buffer{};
    ssize_t n = 0;
    // Drained before waitpid: a child with more to say than the pipe holds would otherwise block
    // while the parent waits for it.
    while ((n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0)
        messages.append(buffer.data(), static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    if (spawned != 0) {
        messages = "cannot start " + args[0];
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void Rasteriser::Rasterise(const std::filesystem::path& rsvg, const std::filesystem::path& svg,
                           const std::string& sheet, const std::filesystem::path& png) {
    // Called for its checks alone, which throw; the result is dropped.
    SvgSource::Read(svg, sheet);
    std::filesystem::create_directories(png.parent_path());
    std::string messages;
    int code =
        Run({rsvg.string(), "--format=png", "--output=" + png.string(), svg.string()}, messages);
    if (code != 0) {
        // A half-written PNG must not pass for a finished one later; removing a file that does not
        // exist is no error.
        std::filesystem::remove(png);
        std::string first = messages.substr(0, messages.find('\n'));
        throw ToolError(svg.string(), "rsvg-convert cannot draw it: " + first);
    }
}

}  // namespace tools

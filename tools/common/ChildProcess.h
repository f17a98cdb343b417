#pragma once
// Runs another program to its end, with an argument vector (never a shell), and keeps what it
// printed: the build tools hand a picture to rsvg-convert and read the game's own help text.

#include <string>
#include <vector>

namespace tools {

struct ChildResult {
    // The program's exit code; -1 when it could not start or did not exit by itself.
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ChildProcess {
public:
    // args[0] is looked up on PATH when it holds no slash.
    static ChildResult Run(std::vector<std::string> args);
};

}  // namespace tools

#pragma once
// A build tool stops on the first bad source with one line that names the file and what is
// wrong with it; main() prints the line and exits with 1 so the build fails there.

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tools {

class ToolError : public std::runtime_error {
public:
    ToolError(const std::string& file, const std::string& what)
        : std::runtime_error(file + ": " + what) {}
};

// Runs a tool's body and turns a ToolError (or any other failure) into "error: ..." on stderr.
template <class Body>
int RunTool(const char* tool, Body&& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s: %s\n", tool, e.what());
        return 1;
    }
}

}  // namespace tools

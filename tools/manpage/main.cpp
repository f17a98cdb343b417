// lastline_manpage: writes the game's manual page from what the program itself says.
//   lastline_manpage <program> <release date YYYY-MM-DD> <page.6>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/common/ChildProcess.h"
#include "tools/common/ToolError.h"
#include "tools/manpage/ManPage.h"

namespace {

// The game answers --help and --version at once; one that does not would hold up the build.
constexpr std::chrono::seconds kAnswerTime{60};

std::string Said(const std::string& program, const std::string& flag) {
    tools::ChildProcess::Options asking;
    asking.timeout = kAnswerTime;
    tools::ChildEnd said = tools::ChildProcess::Run(program, {flag}, asking);
    if (said.timedOut) {
        throw tools::ToolError(
            program, flag + " did not answer within " + std::to_string(kAnswerTime.count()) + " s");
    }
    if (said.exitCode != 0) {
        throw tools::ToolError(program, flag + " ended with exit code " +
                                            std::to_string(said.exitCode) + ": " + said.err);
    }
    return said.out;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("lastline_manpage", [&] {
        if (argc != 4) {
            std::fprintf(stderr, "usage: lastline_manpage <program> <YYYY-MM-DD> <page.6>\n");
            return 2;
        }
        const std::string program = argv[1];
        const std::filesystem::path out = argv[3];
        std::string page =
            tools::ManPage::FromHelp(Said(program, "--help"), Said(program, "--version"), argv[2]);
        std::filesystem::create_directories(out.parent_path());
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << page;
        file.close();
        if (!file) {
            std::filesystem::remove(out);
            throw tools::ToolError(out.string(), "cannot write the manual page");
        }
        return 0;
    });
}

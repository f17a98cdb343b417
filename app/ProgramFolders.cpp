#include "app/ProgramFolders.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The working folder by the shell's name for it, which keeps its links, when that is the same
// folder.
fs::path Working(const ProgramFolders::Started& started) {
    std::error_code ec;
    const fs::path pwd = started.pwd;
    if (pwd.is_absolute() && fs::equivalent(pwd, started.working, ec)) return pwd;
    return started.working;
}

// The folder of the program a shell runs for a bare name: the first on PATH that holds an
// executable file of that name (an empty entry is the working folder).
fs::path FoundOnPath(const ProgramFolders::Started& started) {
    std::string_view folders = started.path;
    for (;;) {
        std::size_t colon = folders.find(':');
        fs::path folder = Working(started) / fs::path(std::string(folders.substr(0, colon)));
        fs::path candidate = folder / started.named;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return folder;
        if (colon == std::string_view::npos) return {};
        folders.remove_prefix(colon + 1);
    }
}

fs::path AsNamed(const ProgramFolders::Started& started) {
    if (started.named.empty()) return {};
    if (started.named.find('/') == std::string::npos) return FoundOnPath(started);
    return (Working(started) / started.named).parent_path();
}

}  // namespace

std::vector<fs::path> ProgramFolders::Of(const Started& started) {
    std::vector<fs::path> folders;
    for (const fs::path& folder : {started.file.parent_path(), AsNamed(started)}) {
        if (folder.empty()) continue;
        fs::path normal = folder.lexically_normal();
        if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
        if (std::find(folders.begin(), folders.end(), normal) == folders.end())
            folders.push_back(normal);
    }
    return folders;
}

std::vector<fs::path> ProgramFolders::OfThisProgram(const char* argv0) {
    Started started;
    std::error_code ec;
    started.file = fs::read_symlink("/proc/self/exe", ec);
    if (ec) started.file.clear();
    started.named = argv0 ? argv0 : "";
    const char* path = std::getenv("PATH");
    started.path = path ? path : "";
    started.working = fs::current_path(ec);
    const char* pwd = std::getenv("PWD");
    started.pwd = pwd ? pwd : "";
    return Of(started);
}

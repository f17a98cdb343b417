#pragma once
// The folders the running program may be said to be in, where its assets are looked for
// beside it: the folder its file really is in (every link followed), and the folder it was
// started from as it was named (by a path, or by a bare name a shell found on PATH), whose
// links are kept. So a bin folder that is a link to another (~/.local/bin -> ~/dotfiles/bin)
// still leads to ~/.local/share/lastline, and a link to the program to the program's own.

#include <filesystem>
#include <string>
#include <vector>

class ProgramFolders {
public:
    // What the program can tell of how it was started.
    struct Started {
        std::filesystem::path file;     // the program's own file, links followed; may be empty
        std::string named;              // argv[0]
        std::string path;               // $PATH
        std::filesystem::path working;  // the working folder, as the system names it
        std::string pwd;                // $PWD, the shell's name for the same folder
    };

    // The folders, the program's own first; none twice.
    [[nodiscard]] static std::vector<std::filesystem::path> Of(const Started& started);
    // The same for this process.
    [[nodiscard]] static std::vector<std::filesystem::path> OfThisProgram(const char* argv0);
};

// lastline_rigs: checks every character rig against the drawn sprites and copies it for the game.
//   lastline_rigs <rig folder> <art folder> <output folder>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/ToolError.h"
#include "tools/rigs/RigCheck.h"

int main(int argc, char** argv) {
    return tools::RunTool("lastline_rigs", [&] {
        if (argc != 4) {
            std::fprintf(stderr, "usage: lastline_rigs <rig dir> <art dir> <output dir>\n");
            return 2;
        }
        std::filesystem::path rigDir = argv[1], artDir = argv[2], outDir = argv[3];
        std::vector<std::filesystem::path> rigs;
        if (std::filesystem::is_directory(rigDir))
            for (const auto& entry : std::filesystem::directory_iterator(rigDir))
                if (entry.path().extension() == ".json") rigs.push_back(entry.path());
        std::sort(rigs.begin(), rigs.end());
        for (const auto& rig : rigs)
            tools::RigCheck::Check(rig, artDir);
        // A rig that was removed must not linger in the game's folder.
        std::filesystem::remove_all(outDir);
        std::filesystem::create_directories(outDir);
        for (const auto& rig : rigs)
            std::filesystem::copy_file(rig, outDir / rig.filename());
        return 0;
    });
}

#pragma once
// The names and figures of assets/INDEX.md, read from its tables: the first column of every
// table row is a name in backquotes; sound and music rows carry their length in seconds.

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace assets_test {

struct AssetIndex {
    static AssetIndex Read(const std::filesystem::path& file);

    std::set<std::string> sprites;         // "sheet/stem"
    std::set<std::string> rigs;            // "zombie_1"
    std::map<std::string, double> sounds;  // name -> seconds
    std::map<std::string, double> music;   // name -> seconds
};

}  // namespace assets_test

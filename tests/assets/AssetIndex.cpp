/*
 * Reads the index line by line, letting the latest "## " heading decide where the table rows below
 * it go: sounds and music map a name to its seconds, rigs and sprites keep the name alone, and
 * rows under another heading are dropped.
 */
#include "tests/assets/AssetIndex.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace assets_test {

AssetIndex AssetIndex::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    AssetIndex index;
    std::string section, line;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) section = line;
        if (line.rfind("| `", 0) != 0) continue;
        std::size_t end = line.find('`', 3);
        std::string name = line.substr(3, end - 3);
        std::size_t cell = line.find('|', end);
        std::size_t next = line.find('|', cell + 1);
        // For "| `a` | 1.5 |" this is " 1.5 ": stod skips the leading space and throws if no
        // number follows.
        std::string second = line.substr(cell + 1, next - cell - 1);
        if (section.rfind("## Sounds", 0) == 0)
            index.sounds[name] = std::stod(second);
        else if (section.rfind("## Music", 0) == 0)
            index.music[name] = std::stod(second);
        else if (section.rfind("## Rigs", 0) == 0)
            index.rigs.insert(name);
        else if (section.rfind("## Sprites", 0) == 0)
            index.sprites.insert(name);
    }
    return index;
}

}  // namespace assets_test

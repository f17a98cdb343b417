/*
 * Answers whether an asset file is on the list of later arrivals, from a set kept in memory, and
 * whether it is still absent, by asking the disk at each call.
 */
#include "engine/resources/LaterAssets.h"

#include <set>
#include <sstream>

#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// The list of the asset folder in use, read once for that folder.
const std::set<std::filesystem::path>& Listed() {
    static std::filesystem::path folder;
    static std::set<std::filesystem::path> listed;
    static bool read = false;
    const std::filesystem::path now = App::AssetFolder();
    if (read && now == folder) return listed;
    // Set before the file is looked for, so a folder without a list is remembered as empty and not
    // searched again.
    read = true;
    folder = now;
    listed.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / LaterAssets::kListFile, ec)) return listed;
    std::optional<std::string> text = ReadWholeFile(folder / LaterAssets::kListFile);
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Normalised as IsListed() does with its argument, so that "./a" and "a" under the folder
        // match.
        if (!line.empty()) listed.insert((folder / line).lexically_normal());
    }
    return listed;
}

}  // namespace

bool LaterAssets::IsListed(const std::filesystem::path& file) {
    const std::set<std::filesystem::path>& listed = Listed();
    return !listed.empty() && listed.count(file.lexically_normal()) > 0;
}

bool LaterAssets::IsComing(const std::filesystem::path& file) {
    if (!IsListed(file)) return false;
    std::error_code ec;
    return !std::filesystem::exists(file, ec);
}

}  // namespace engine

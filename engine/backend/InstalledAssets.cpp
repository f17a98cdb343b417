/*
 * Finds the folder that holds the game's assets, and reads what the engine draws with until the
 * first problem. The search turns the program's folders into candidate places and takes the first
 * with a sheet index; the check goes through the font, the index, the sheets it lists and the
 * rigs, in that order. Each step of the check returns nothing when all is well, otherwise a line
 * of text that goes unchanged to the caller. The check reads from App::AssetFolder(), which the
 * search itself does not set.
 */
#include "engine/backend/InstalledAssets.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/SheetTable.h"
#include "engine/resources/Json.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::optional<std::string> Font() {
    fs::path font = App::AssetFolder() / InstalledAssets::kFontFile;
    std::error_code ec;
    // A failing file_size returns the largest value there is, which passes the test for an empty
    // file, so ec is asked after it.
    if (fs::is_regular_file(font, ec) && fs::file_size(font, ec) > 0 && !ec) return std::nullopt;
    return font.string() + " is missing: no text can be drawn";
}

// The sheets the index lists, or the reason it cannot be read.
std::optional<std::string> Sheets(std::vector<std::string>& sheets) {
    fs::path file = App::AssetFolder() / InstalledAssets::kSheetIndex;
    std::string error;
    std::optional<std::string> text = ReadWholeFile(file, &error);
    if (!text) return error;
    bool ok = JsonFile::Guard(file.string(), "list of sprite sheets", &error, [&] {
        Json index = Json::parse(*text);
        if (!index.is_object() || !index.contains("sheets") || !index["sheets"].is_array())
            throw JsonFault{"\"sheets\" must list the sprite sheets"};
        for (const Json& sheet : index["sheets"]) {
            if (!sheet.is_string()) throw JsonFault{"\"sheets\" must hold sheet names"};
            sheets.push_back(sheet.get<std::string>());
        }
    });
    if (!ok) return error;
    return std::nullopt;
}

std::optional<std::string> Sheet(const std::string& sheet) {
    std::string error;
    std::shared_ptr<SheetTable> table = SheetTable::Read(sheet, &error);
    if (!table) return error;
    Resources::Keep(sheet, std::move(table));
    return std::nullopt;
}

std::optional<std::string> Rigs() {
    std::vector<fs::path> rigs;
    std::error_code ec;
    for (fs::directory_iterator it(App::AssetFolder() / "rigs", ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".json") rigs.push_back(it->path());
    }
    // A directory is listed in no fixed order; sorted, the same broken rig is named first on every
    // run.
    std::sort(rigs.begin(), rigs.end());
    for (const fs::path& rig : rigs) {
        std::string error;
        std::optional<std::string> text = ReadWholeFile(rig, &error);
        std::shared_ptr<Rig> parsed = text ? Rig::Parse(*text, rig.string(), &error) : nullptr;
        if (!parsed) return error;
        // Kept under the bare file name: rigs/guard.json becomes "guard".
        Resources::Keep(rig.stem().string(), std::move(parsed));
    }
    return std::nullopt;
}

}  // namespace

std::string InstalledAssets::Search::Problem() const {
    std::string places;
    for (std::size_t i = 0; i < searched.size(); ++i) {
        // Three places read "A, B or C": a comma before the second, "or" before the last.
        if (i > 0) places += i + 1 == searched.size() ? " or " : ", ";
        places += searched[i].string();
    }
    return "the game's assets are not in " + places + " (none holds " + kSheetIndex +
           "): give their folder with --assets-dir DIR";
}

InstalledAssets::Search InstalledAssets::Find(const std::vector<fs::path>& programFolders) {
    Search search;
    auto look = [&search](const fs::path& folder) {
        fs::path place = folder.lexically_normal();
        // A path that ends in a slash has no file name; its parent path is the same folder without
        // the slash, so both spellings compare equal below. The root has no relative path and
        // stays as it is.
        if (!place.has_filename() && place.has_relative_path()) place = place.parent_path();
        // A place already looked in had no assets, or the search would have ended there, so false
        // is the right answer for it.
        if (std::find(search.searched.begin(), search.searched.end(), place) !=
            search.searched.end())
            return false;
        search.searched.push_back(place);
        if (Holds(place)) search.found = place;
        return search.found.has_value();
    };
    for (const fs::path& folder : programFolders) {
        // Joined to an empty path, "assets" would mean a folder in the current directory.
        if (folder.empty()) continue;
        if (look(folder / "assets") || look(folder / InstalledBesideProgram())) return search;
    }
    look(InstalledForPrefix());
    return search;
}

bool InstalledAssets::Holds(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / kSheetIndex, ec);
}

std::string InstalledAssets::InstalledBesideProgram() {
    return LASTLINE_INSTALLED_ASSETS;
}

std::string InstalledAssets::InstalledForPrefix() {
    return LASTLINE_INSTALL_FULL_ASSETDIR;
}

std::optional<std::string> InstalledAssets::FirstProblem() {
    if (auto problem = Font()) return problem;
    std::vector<std::string> sheets;
    if (auto problem = Sheets(sheets)) return problem;
    for (const std::string& sheet : sheets) {
        if (auto problem = Sheet(sheet)) return problem;
    }
    return Rigs();
}

}  // namespace engine

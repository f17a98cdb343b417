#pragma once
// The files the engine draws with, as the content pipeline installs them in the asset folder:
// the font, every sprite sheet atlases/index.json lists (with its page pictures) and every
// character rig in rigs/. Checked once at start-up, so that a game with one of them missing
// or broken stops there, with one line naming the file, instead of drawing without it. What
// the check read is kept (Resources), so no sheet or rig is read twice in a run.
//
// Where they are is found from the program's own folder, so that a build tree, an install
// under any prefix and a moved or copied install all work; a path fixed at build time is the
// last place looked in.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InstalledAssets {
public:
    static constexpr const char* kSheetIndex = "atlases/index.json";
    // The bundled CJK font every text is drawn in.
    static constexpr const char* kFontFile = "fonts/wqy-microhei.ttc";

    // Where the assets were looked for, and the first of those places that has them.
    struct Search {
        std::optional<std::filesystem::path> found;
        std::vector<std::filesystem::path> searched;

        // One line naming every folder looked in, for a search that found nothing.
        [[nodiscard]] std::string Problem() const;
    };

    // The asset folder of a program that may be said to be in any of `programFolders` (where
    // its file is, where it was started from): assets/ beside one, as a build tree lays them
    // out, or the folder an install puts them in, relative to it (InstalledBesideProgram);
    // last, the folder an install with the configured prefix puts them in. A folder holds
    // them when it holds the list of sprite sheets, so that the player's own data folder
    // (~/.local/share/lastline, beside ~/.local/bin) is not taken for them.
    [[nodiscard]] static Search Find(const std::vector<std::filesystem::path>& programFolders);
    // Whether `folder` holds the game's assets, by the same sign.
    [[nodiscard]] static bool Holds(const std::filesystem::path& folder);
    // The path from an installed program's folder to its assets ("../share/lastline").
    [[nodiscard]] static std::string InstalledBesideProgram();
    // The asset folder of an install with the prefix the game was configured with.
    [[nodiscard]] static std::string InstalledForPrefix();

    // The first file missing or broken, in one line naming it, or nothing.
    [[nodiscard]] static std::optional<std::string> FirstProblem();
};

}  // namespace engine

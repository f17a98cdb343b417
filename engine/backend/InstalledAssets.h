#pragma once
// The files the engine draws with, as the content pipeline installs them in the asset folder:
// the font, every sprite sheet atlases/index.json lists (with its page pictures) and every
// character rig in rigs/. Checked once at start-up, so that a game with one of them missing
// or broken stops there, with one line naming the file, instead of drawing without it. What
// the check read is kept (Resources), so no sheet or rig is read twice in a run.
//
// Where they are is found from the program's own folder, never from a path fixed at build
// time, so that a build tree, an install under any prefix and a moved install all work.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class InstalledAssets {
public:
    static constexpr const char* kSheetIndex = "atlases/index.json";
    // The bundled CJK font every text is drawn in.
    static constexpr const char* kFontFile = "fonts/wqy-microhei.ttc";

    // The asset folder of a program in `programFolder`: assets/ beside it, as a build tree
    // lays them out, or else the folder an install puts them in, relative to the program
    // (../share/lastline from <prefix>/bin).
    [[nodiscard]] static std::filesystem::path BesideProgram(
        const std::filesystem::path& programFolder);

    // The first file missing or broken, in one line naming it, or nothing.
    [[nodiscard]] static std::optional<std::string> FirstProblem();
};

}  // namespace engine

#pragma once
// The files the engine draws with, as the content pipeline installs them in the asset folder:
// the font, every sprite sheet atlases/index.json lists (with its page pictures) and every
// character rig in rigs/. Checked once at start-up, so that a game with one of them missing
// or broken stops there, with one line naming the file, instead of drawing without it.

#include <optional>
#include <string>

namespace engine {

class InstalledAssets {
public:
    static constexpr const char* kSheetIndex = "atlases/index.json";

    // The first file missing or broken, in one line naming it, or nothing.
    [[nodiscard]] static std::optional<std::string> FirstProblem();
};

}  // namespace engine

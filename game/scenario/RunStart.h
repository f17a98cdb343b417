#pragma once
// The start of a run as a recording keeps it: the build, the seed, the date, the scene, the
// settings store and the save document the game is about to read. Captured once the data
// folder is set and before the first frame; restored into an empty data folder so that a
// replay starts from the same place without going near the player's own files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/scenario/Recording.h"

namespace game {

class RunStart {
public:
    // The recording's header for a run in the current data folder; `asked` holds the scene,
    // the battle asked for and the state log's cadence.
    [[nodiscard]] static Recording Capture(Recording asked, std::uint32_t seed);
    // Why the recording's save must not be replayed (a document cut short, a value past its
    // ceiling), or nothing.
    [[nodiscard]] static std::optional<std::string> RefuseSave(const Recording& recording);
    // Why `folder` must not take a replay (it holds anything at all, or is no folder), or
    // nothing.
    [[nodiscard]] static std::optional<std::string> RefuseFolder(
        const std::filesystem::path& folder);
    // Writes the recording's settings and save into `folder`; false with the reason.
    static bool Restore(const Recording& recording, const std::filesystem::path& folder,
                        std::string* error);
};

}  // namespace game

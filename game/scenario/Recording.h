#pragma once
// A recorded run: a scenario script of what the player did, with the extra lines a replay
// needs to start the same game and step the same frames. The extra lines are comments to the
// script reader, so a recording is also a plain script:
//
//   #: version 0.1.0            the build that recorded it
//   #: seed 12345               the random source's seed
//   #: today 2026-12-23         the player's date
//   #: scene Gameplay           the scene the run started in
//   #: level 3                  the battle asked for at start-up (--level, --difficulty),
//   #: difficulty easy          when it was
//   #: ads skip                 how the test services answered (--ads, --store), when they
//   #: store approve            were told
//   #: state-every 0.5          the state log's cadence, when the run kept one
//   #: settings LINE            the settings store as it was, a line of its file each
//   #: save LINE                the save document it started from, a line each (none: a
//                               new player)
//   #: frames D D*N ...         each frame's real length in seconds, D*N for N alike
//   at 1.5 tap 3.2 -1           what the player did, in time order
//
// Reading is a function of the text alone, so a fuzzer can drive it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/Date.h"
#include "game/scenario/ScenarioScript.h"

namespace game {

struct Recording {
    // Frames of one length.
    struct Run {
        double delta = 0.0;
        std::int64_t count = 0;

        bool operator==(const Run&) const = default;
    };

    static constexpr std::string_view kMark = "#:";

    // The extra lines before the script: everything but the frames.
    [[nodiscard]] static std::string FormatHeader(const Recording& recording);
    // A run's word on a "#: frames" line, led by the line's start when it is the line's first
    // (the writer ends the line with a line break).
    [[nodiscard]] static std::string FramesWord(const Run& run, bool firstOnLine);
    // The recording, or the first line that is wrong with it (line 0: something missing).
    [[nodiscard]] static std::variant<Recording, ScriptProblem> Read(std::string_view text);

    [[nodiscard]] std::int64_t frameCount() const;

public:
    std::string version;
    std::uint32_t seed = 0;
    engine::Date today;
    std::string scene;
    std::optional<int> level;
    std::optional<std::string> difficulty;
    std::optional<std::string> ads;
    std::optional<std::string> store;
    std::optional<double> stateEvery;
    std::string settings;             // the settings file's text
    std::optional<std::string> save;  // the save document (deciphered XML)
    std::vector<Run> frames;
    Script script;
};

}  // namespace game

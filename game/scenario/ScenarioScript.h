#pragma once
// Reads and writes the scenario script format (see ScriptStep.h). Lines are read whole: a
// bad line is reported as its number and what is wrong with it, and nothing of the script is
// used; the run then does not start. `#` starts a comment where it begins a word, so a
// button called buLevel#5 is a name, not a comment. Lines must be in time order.
//
// Both functions work on text alone (no files, no engine), so a fuzzer can drive them.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/scenario/ScriptStep.h"

namespace game {

struct ScriptProblem {
    int line = 0;      // from 1
    std::string what;  // one line, the offending word quoted
};

class ScenarioScript {
public:
    // The most a script file may hold: an hour of a player's every move takes a few MiB.
    static constexpr std::uintmax_t kMostBytes = 16 << 20;

    [[nodiscard]] static std::variant<Script, ScriptProblem> Read(std::string_view text);
    // The step as a line of the script, without the line break; reads back as the same step.
    [[nodiscard]] static std::string Format(const ScriptStep& step);
    // A time as scripts write it: seconds to the microsecond.
    [[nodiscard]] static std::string FormatTime(double seconds);
    // The words of a line before its comment.
    [[nodiscard]] static std::vector<std::string_view> Words(std::string_view line);
    // The text split into lines, without their line breaks (a Windows "\r\n" too).
    [[nodiscard]] static std::vector<std::string_view> Lines(std::string_view text);
};

}  // namespace game

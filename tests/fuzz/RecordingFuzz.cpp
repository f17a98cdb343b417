// Feeds arbitrary text to the recording reader. A recording that reads writes back (its
// header, its frames and its script) to a recording that reads to the same start, frames and
// inputs; one that does not read says what is wrong in one line.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "game/scenario/Recording.h"

namespace {

using game::Recording;
using game::ScriptProblem;

std::string Written(const Recording& recording) {
    std::string text = Recording::FormatHeader(recording);
    for (std::size_t i = 0; i < recording.frames.size(); ++i)
        text += Recording::FramesWord(recording.frames[i], i == 0);
    text += '\n';
    for (const game::ScriptStep& step : recording.script)
        text += game::ScenarioScript::Format(step) + '\n';
    return text;
}

bool SameStart(const Recording& a, const Recording& b) {
    return a.version == b.version && a.seed == b.seed && a.today == b.today && a.scene == b.scene &&
           a.level == b.level && a.difficulty == b.difficulty && a.stateEvery == b.stateEvery &&
           a.settings == b.settings && a.save == b.save && a.frames == b.frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::variant<Recording, ScriptProblem> read = Recording::Read(text);
    if (auto* problem = std::get_if<ScriptProblem>(&read)) {
        if (problem->line < 0 || problem->what.empty() ||
            problem->what.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    const Recording& first = std::get<Recording>(read);
    std::string once = Written(first);
    std::variant<Recording, ScriptProblem> again = Recording::Read(once);
    if (!std::holds_alternative<Recording>(again)) std::abort();
    const Recording& second = std::get<Recording>(again);
    if (!SameStart(first, second) || Written(second) != once) std::abort();
    return 0;
}

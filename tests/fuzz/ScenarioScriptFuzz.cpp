// Feeds arbitrary text to the scenario-script reader. A script that reads writes back, line by
// line, to a script that reads to the same steps (times to the microsecond, as scripts write
// them); a script that does not read names one line and says what is wrong in one line.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "game/scenario/ScenarioScript.h"

namespace {

using game::ScenarioScript;
using game::Script;
using game::ScriptProblem;

std::string Written(const Script& script) {
    std::string text;
    for (const game::ScriptStep& step : script)
        text += ScenarioScript::Format(step) + '\n';
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::variant<Script, ScriptProblem> read = ScenarioScript::Read(text);
    if (auto* problem = std::get_if<ScriptProblem>(&read)) {
        if (problem->line < 1 || problem->what.empty() ||
            problem->what.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    std::string once = Written(std::get<Script>(read));
    std::variant<Script, ScriptProblem> again = ScenarioScript::Read(once);
    if (!std::holds_alternative<Script>(again) || Written(std::get<Script>(again)) != once)
        std::abort();
    return 0;
}

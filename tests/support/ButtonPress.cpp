/*
 * Turns a button's written path into one tap on the running world. The script reader makes the
 * path a ButtonPath, the finder makes that a point, and the point is tapped over two frames. Each
 * stage yields either its value or a sentence saying why not, and such a sentence ends the press
 * as a failed assertion before a finger is injected.
 */
#include "tests/support/ButtonPress.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/scenario/ScenarioScript.h"
#include "game/screens/ui/ButtonFinder.h"

namespace testing_support {

std::variant<game::ButtonPath, std::string> ButtonPress::Read(std::string_view path) {
    // The reader takes whole script lines, so `PARENT/NAME` is read as `at 0 press PARENT/NAME`;
    // the time is dropped afterwards.
    const std::string line = "at 0 press " + std::string(path);
    auto read = game::ScenarioScript::Read(line);
    if (auto* problem = std::get_if<game::ScriptProblem>(&read)) return problem->what;
    const game::Script& script = std::get<game::Script>(read);
    // front() below needs a command to be there.
    if (script.size() != 1) return "'" + line + "' is no press";
    return script.front().button;
}

testing::AssertionResult ButtonPress::In(TestWorld& world, std::string_view path,
                                         std::optional<game::ButtonFinder::Window> faced) {
    std::variant<game::ButtonPath, std::string> button = Read(path);
    if (auto* why = std::get_if<std::string>(&button))
        return testing::AssertionFailure() << "press " << path << ": " << *why;
    // A player who means this press waits out the moment after a board closed, in which
    // presses reach nothing.
    while (engine::UiSystem* ui = engine::UiSystem::Current()) {
        if (!ui->RefusesPresses()) break;
        world.Step();
    }
    // Looked up after the wait, since the frames stepped there can change what is on screen.
    std::variant<engine::Vec2, std::string> found =
        game::ButtonFinder(faced).Find(std::get<game::ButtonPath>(button));
    if (auto* why = std::get_if<std::string>(&found))
        return testing::AssertionFailure() << "press " << path << ": " << *why;
    const engine::Vec2 at = std::get<engine::Vec2>(found);
    engine::Input::InjectFingerDown(at);
    // This frame lets the interface see the finger down before it comes up.
    world.Step();
    engine::Input::InjectFingerUp(at);
    world.Step();
    // Success means the tap was delivered, not that the button acted on it.
    return testing::AssertionSuccess();
}

}  // namespace testing_support

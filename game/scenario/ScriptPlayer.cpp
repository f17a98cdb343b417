/*
 * Walks a list of timed steps with one cursor, next_, and turns each step that has come due into
 * injected input. BeforeFrame plays due steps in list order and halts in front of a quit;
 * CheckQuit then acts on that quit. The cursor does not move past a quit, so steps listed after it
 * are not played.
 */
#include "game/scenario/ScriptPlayer.h"

#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "game/scenario/GameView.h"
#include "game/scenario/ScenarioScript.h"
#include "game/screens/ui/WorldPoint.h"

namespace game {
namespace {

using Action = ScriptStep::Action;

// A frame that starts this close to an input's time is the input's frame: frame times are
// sums of steps that do not add up exactly to the times a script writes.
constexpr double kSlack = 1e-6;

}  // namespace

// The last window listed counts as the topmost. With none listed the button finder gets an empty
// optional.
std::optional<ButtonFinder::Window> ScriptPlayer::FacedWindow() const {
    std::vector<GameView::Window> windows;
    game_.ListWindows(windows);
    if (windows.empty()) return std::nullopt;
    return windows.back();
}

// Ten steps of 0.1 add up to 0.9999999999999999, and the slack still makes an input written for 1
// due there. The size test comes first, so callers may index script_[next_] once this is true.
bool ScriptPlayer::Due(double now) const {
    return next_ < script_.size() && script_[next_].at <= now + kSlack;
}

void ScriptPlayer::BeforeFrame(double now) {
    // Steps that share a time, or that one long frame passed over, are all handed over before the
    // same frame. With two taps and a quit at 1, both taps play and the loop stops at the quit.
    while (Due(now) && script_[next_].action != Action::Quit)
        Play(script_[next_++]);
}

void ScriptPlayer::CheckQuit(engine::Engine& engine, double now) {
    if (!Due(now) || script_[next_].action != Action::Quit) return;
    engine::Log::Info("SCENARIO: line ", script_[next_].line, ": quit at ",
                      ScenarioScript::FormatTime(now), " s");
    engine.RequestQuit(0);
}

void ScriptPlayer::Finger(const ScriptStep& step, engine::Vec2 screen) {
    if (onInject) onInject(screen, step.point);
    lastAt_ = screen;
}

void ScriptPlayer::Play(const ScriptStep& step) {
    using engine::Input;
    switch (step.action) {
        case Action::Tap: {
            engine::Vec2 at = WorldPoint::ToScreen(step.point);
            Finger(step, at);
            Input::InjectFingerDown(at);
            Input::InjectFingerUp(at);
            break;
        }
        case Action::Down: {
            engine::Vec2 at = WorldPoint::ToScreen(step.point);
            Finger(step, at);
            Input::InjectFingerDown(at);
            break;
        }
        case Action::Move: {
            engine::Vec2 at = WorldPoint::ToScreen(step.point);
            Finger(step, at);
            Input::InjectFingerMove(at);
            break;
        }
        case Action::Up:
            // An up step carries no point, so it lifts where this script last put the finger, or
            // at the input's own position if it has not placed one yet.
            Input::InjectFingerUp(lastAt_ ? *lastAt_ : Input::fingerPosition());
            break;
        case Action::Press: {
            // The button is looked up only now, on the window showing at this moment. The answer
            // is either a screen point or the reason there is none; the cursor has already moved
            // on, so a failed press is not tried again.
            std::variant<engine::Vec2, std::string> found =
                ButtonFinder(FacedWindow()).Find(step.button);
            if (auto* why = std::get_if<std::string>(&found)) {
                engine::Log::Warning("SCENARIO: line ", step.line, ": ", *why, "; nothing pressed");
                break;
            }
            engine::Vec2 at = std::get<engine::Vec2>(found);
            engine::Log::Info("SCENARIO: line ", step.line, ": ", ScenarioScript::Format(step));
            lastAt_ = at;
            Input::InjectFingerDown(at);
            Input::InjectFingerUp(at);
            break;
        }
        case Action::Key:
            engine::Log::Info("SCENARIO: line ", step.line, ": ", ScenarioScript::Format(step));
            Input::InjectKey(step.key, true);
            Input::InjectKey(step.key, false);
            break;
        case Action::Wheel:
            Input::InjectWheel(step.point);
            break;
        case Action::Focus:
            engine::Log::Info("SCENARIO: line ", step.line, ": ", ScenarioScript::Format(step));
            Input::InjectFocus(step.focus);
            break;
        // BeforeFrame stops ahead of a quit, so the case is here only to complete the switch.
        case Action::Quit:
            break;
    }
}

}  // namespace game

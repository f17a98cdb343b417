#pragma once
// Plays a scenario script into the running game through the engine's input, exactly where a
// player's hand and desktop would come in: an input at T is handed over before the first
// frame that starts at T or later, and takes effect in that frame. So tutorial gates, popups
// that cover buttons and the user interface's own rules apply to a script as to a finger.

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "game/scenario/ScriptStep.h"
#include "game/screens/ui/ButtonFinder.h"

namespace engine {
class Engine;
}

namespace game {

class GameView;

class ScriptPlayer {
public:
    // A `press` looks for its button on the window `game` shows on top.
    ScriptPlayer(Script script, const GameView& game) : script_(std::move(script)), game_(game) {}

    // Before a frame that starts at `now` (seconds of unscaled time): every input due by then.
    void BeforeFrame(double now);
    // Before the first frame and after each one, `now` being the next frame's start: ends the
    // run when a quit is due.
    void CheckQuit(engine::Engine& engine, double now);

public:
    // Told of each finger event a step hands over: the screen point and the world point it
    // came from (a recording keeps the world point as written).
    std::function<void(engine::Vec2 screen, engine::Vec2 world)> onInject;

private:
    void Play(const ScriptStep& step);
    void Finger(const ScriptStep& step, engine::Vec2 screen);
    [[nodiscard]] bool Due(double now) const;
    // The window a player faces now (the topmost popup, or a service's window over them).
    [[nodiscard]] std::optional<ButtonFinder::Window> FacedWindow() const;

private:
    Script script_;
    const GameView& game_;
    std::size_t next_ = 0;
    std::optional<engine::Vec2> lastAt_;  // where this script last put the finger, in pixels
};

}  // namespace game

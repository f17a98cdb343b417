#pragma once
// The autoplay bot's hand: one finger on the screen, moved only through the engine's input as
// a player's finger comes in. It holds a short queue of steps, one per frame (down, move, up),
// so a button is pressed with a press and a release on it, exactly as a finger presses it;
// whatever the bot asks takes effect in the next frame. A person's finger taps only so fast:
// with a limit, a touch waits until enough time has passed since the last one came down.

#include <deque>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class BotFinger {
public:
    // At most this many touches a second from now on; 0 (the start): no limit.
    void LimitTaps(float perSecond);
    // Plays the next queued step at `now` (seconds of real time); false when the queue was
    // empty. A touch that may not come down yet keeps its place, and the frame passes.
    bool PlayNext(double now);
    [[nodiscard]] bool Busy() const { return !steps_.empty(); }
    [[nodiscard]] bool Down() const { return down_; }

    // Keeps the finger on the battlefield at a world point: down there, or moved there.
    void HoldAt(engine::Vec2 world);
    // Lifts it at once where it is (queued after what is already waiting).
    void Lift();
    // A press and release at the middle of a button (where it is drawn when the press comes),
    // lifting the finger off the field first.
    void Press(const engine::Button& button);
    // Down at a world point and held there; the next step lifts it.
    void PressAndHold(engine::Vec2 world, int frames);

private:
    struct Step {
        enum class Kind { Down, Move, Up, Wait } kind;
        engine::Vec2 screen;
        engine::Ref<const engine::Button> on;  // pressed at its middle, found as the step is played
    };

    [[nodiscard]] static engine::Vec2 ScreenOf(engine::Vec2 world);

private:
    std::deque<Step> steps_;
    engine::Vec2 at_{};  // where the finger is, in screen pixels
    bool down_ = false;  // as the queue will leave it
    double tapGap_ = 0.0;
    double lastTouch_ = -1e9;
};

}  // namespace game

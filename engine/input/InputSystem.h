#pragma once
// Turns the events of a frame into the state game code reads: the primary finger (left
// mouse button or first touch), the keys, each held / pressed this frame / released this
// frame, and whether the game has the player's attention (focus). Events come from the
// window, or from tests and scripts in a headless run, and take effect at the start of the
// next frame. A press and its release never fall in the same frame: the release waits one
// frame, so that a quick tap is still seen held once.
//
// A key pressed once tells the game the player has a keyboard (it shows the keys on its buttons
// from then on). While a key presses a button, the press is at the button's centre: whatever
// asks where the press was (pressPosition) hears that, as it would of a finger there.
//
// Whatever the source, an event means the same: Esc ends the game until the game takes the
// key; losing focus lets go of the finger and the keys (without clicking what is under the
// finger) and tells the listeners of onFocusChanged, which hear it again when focus returns.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Signal.h"
#include "engine/input/FingerState.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputSystem final : public EngineSystem {
public:
    // The input system of the running engine, or nullptr.
    [[nodiscard]] static InputSystem* Current();

    void Push(const InputEvent& event);
    void BeginFrame() override;
    // How many frames have taken their events so far: an event pushed after this count last
    // moved takes effect in the next frame, not in the one under way.
    [[nodiscard]] std::uint64_t framesBegun() const { return framesBegun_; }

    [[nodiscard]] const FingerState& finger() const { return finger_; }
    [[nodiscard]] bool held(Key key) const { return keys_[Index(key)].held; }
    [[nodiscard]] bool pressed(Key key) const { return keys_[Index(key)].pressed; }
    [[nodiscard]] bool released(Key key) const { return keys_[Index(key)].released; }
    [[nodiscard]] Vec2 wheel() const { return wheel_; }
    [[nodiscard]] bool hasFocus() const { return focus_; }
    // A key has gone down since the game started.
    [[nodiscard]] bool keyboardUsed() const { return keyboardUsed_; }
    // Where the press being handled is: the finger's place, or the centre of the button a key
    // presses.
    [[nodiscard]] Vec2 pressPosition() const { return keyPress_.value_or(finger_.position); }
    // The centres of the buttons keys pressed in this frame, in order.
    [[nodiscard]] const std::vector<Vec2>& keyPresses() const { return keyPresses_; }
    // A key presses the button at `centre` (screen pixels) until it is told nothing.
    void BeginKeyPress(Vec2 centre);
    void EndKeyPress() { keyPress_.reset(); }

    // Set by the user interface after it has looked at the finger.
    void SetFingerOverUi(bool over) { finger_.overUi = over; }
    // Esc ends the game until the game takes the key for its own back or pause.
    [[nodiscard]] bool escapeQuits() const { return escapeQuits_; }
    void SetEscapeQuits(bool quits) { escapeQuits_ = quits; }

public:
    // Focus lost (false) or back (true), at the start of the frame that sees it, before the
    // game's updates. Only changes are told: a second "lost" while away is not. A part that
    // listens passes itself as the owner, so that it hears nothing once it is gone:
    //   input->onFocusChanged.AddListener(this, &BattleController::HandleFocus);
    Signal<bool> onFocusChanged;
    // Every event as it comes in, whatever its source, before it takes effect (a recording
    // keeps them).
    Signal<const InputEvent&> onPushed;

private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    [[nodiscard]] static int Index(Key key) { return static_cast<int>(key); }
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyFocus(bool focus);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> working_;
    FingerState finger_;
    std::array<KeyState, kKeyCount> keys_{};
    Vec2 wheel_{};
    std::optional<Vec2> keyPress_;
    std::vector<Vec2> keyPresses_;
    bool focus_ = true;
    bool keyboardUsed_ = false;
    bool escapeQuits_ = true;
    std::uint64_t framesBegun_ = 0;
};

}  // namespace engine

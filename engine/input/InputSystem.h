#pragma once
// Turns the events of a frame into the state game code reads: the primary finger (left
// mouse button or first touch) and the keys, each held / pressed this frame / released this
// frame. Events come from the window, or from tests in a headless run, and take effect at
// the start of the next frame. A press and its release never fall in the same frame: the
// release waits one frame, so that a quick tap is still seen held once.

#include <array>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/FingerState.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputSystem final : public EngineSystem {
public:
    // The input system of the running engine, or nullptr.
    [[nodiscard]] static InputSystem* Current();

    void Push(const InputEvent& event) { queue_.push_back(event); }
    void BeginFrame() override;

    [[nodiscard]] const FingerState& finger() const { return finger_; }
    [[nodiscard]] bool held(Key key) const { return keys_[Index(key)].held; }
    [[nodiscard]] bool pressed(Key key) const { return keys_[Index(key)].pressed; }
    [[nodiscard]] bool released(Key key) const { return keys_[Index(key)].released; }
    [[nodiscard]] Vec2 wheel() const { return wheel_; }

    // Set by the user interface after it has looked at the finger.
    void SetFingerOverUi(bool over) { finger_.overUi = over; }
    // Esc ends the game until the game takes the key for its own back or pause.
    [[nodiscard]] bool escapeQuits() const { return escapeQuits_; }
    void SetEscapeQuits(bool quits) { escapeQuits_ = quits; }

private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    [[nodiscard]] static int Index(Key key) { return static_cast<int>(key); }
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> working_;
    FingerState finger_;
    std::array<KeyState, kKeyCount> keys_{};
    Vec2 wheel_{};
    bool escapeQuits_ = true;
};

}  // namespace engine

/*
 * Collects events in a queue as they are pushed and, once per frame in BeginFrame, turns them into
 * the finger, key, wheel and focus state. Apply takes them strictly in order and returns false for
 * one that cannot happen yet; that event and those behind it stay queued. The per-frame marks are
 * reset before the first event, because Apply reads them to decide what must wait.
 */
#include "engine/input/InputSystem.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::Push(const InputEvent& event) {
    queue_.push_back(event);
    onPushed.Invoke(event);
}

void InputSystem::BeginFrame() {
    ++framesBegun_;
    finger_.pressed = finger_.released = finger_.cancelled = false;
    for (KeyState& k : keys_)
        k.pressed = k.released = false;
    wheel_ = {};
    keyPresses_.clear();
    // Swapped out so that an event pushed by a focus listener during the loop goes to queue_ and
    // cannot reallocate the list being walked.
    working_.swap(queue_);
    queue_.clear();
    // Down, up, down queued together take three frames: the up stops at pressed, then in the next
    // frame the second down stops at released.
    std::size_t i = 0;
    while (i < working_.size() && Apply(working_[i]))
        ++i;
    // What could not happen in this frame keeps its order for the next one.
    queue_.insert(queue_.end(), working_.begin() + static_cast<std::ptrdiff_t>(i), working_.end());
    working_.clear();
}

// The centre overrides the finger's place until EndKeyPress, while its entry in keyPresses_ stays
// until the next BeginFrame.
void InputSystem::BeginKeyPress(Vec2 centre) {
    keyPress_ = centre;
    keyPresses_.push_back(centre);
}

bool InputSystem::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::FingerDown:
            if (finger_.released) return false;
            finger_.position = event.position;
            // A down while already held only moves the finger.
            if (!finger_.held) finger_.held = finger_.pressed = true;
            return true;
        case InputEvent::Kind::FingerUp:
            if (finger_.pressed) return false;
            finger_.position = event.position;
            if (finger_.held) {
                finger_.held = false;
                finger_.released = true;
            }
            return true;
        case InputEvent::Kind::FingerMove:
            finger_.position = event.position;
            return true;
        case InputEvent::Kind::KeyDown: {
            KeyState& k = keys_[Index(event.key)];
            if (k.released) return false;
            if (!k.held) {
                k.held = k.pressed = true;
                keyboardUsed_ = true;
                // Reached only when the key was up, so holding Esc asks to quit once.
                if (event.key == Key::Escape && escapeQuits_) {
                    if (Engine* engine = Engine::TryCurrent()) engine->RequestQuit(0);
                }
            }
            return true;
        }
        case InputEvent::Kind::KeyUp: {
            KeyState& k = keys_[Index(event.key)];
            if (k.pressed) return false;
            if (k.held) {
                k.held = false;
                k.released = true;
            }
            return true;
        }
        case InputEvent::Kind::Wheel:
            wheel_ += event.wheel;
            return true;
        case InputEvent::Kind::FocusLost:
            return ApplyFocus(false);
        case InputEvent::Kind::FocusGained:
            return ApplyFocus(true);
    }
    return true;
}

bool InputSystem::ApplyFocus(bool focus) {
    if (focus == focus_) return true;
    if (!focus) {
        // A finger or key that went down in this frame is seen held once before it is let go.
        if (finger_.pressed) return false;
        for (const KeyState& k : keys_) {
            if (k.pressed) return false;
        }
        // The player is not there to lift the finger or the keys, and the window may never
        // say they came up: let go of them now.
        if (finger_.held) {
            finger_.held = false;
            // Setting released also makes a finger down later in this batch wait a frame.
            finger_.released = finger_.cancelled = true;
        }
        for (KeyState& k : keys_) {
            if (k.held) {
                k.held = false;
                k.released = true;
            }
        }
    }
    // Set before the listeners run, so hasFocus() agrees with what they are told.
    focus_ = focus;
    Log::Info(focus ? "the game has the player's focus again" : "the game lost the player's focus");
    // An exception escaping here would leave BeginFrame before it puts the waiting events back in
    // the queue.
    try {
        onFocusChanged.Invoke(focus);
    } catch (const std::exception& e) {
        Log::Error("a listener of the game's focus failed: ", e.what());
    }
    return true;
}

}  // namespace engine

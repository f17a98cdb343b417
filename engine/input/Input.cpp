/*
 * Answers game code's questions by asking the running engine's input system, looked up afresh on
 * each call, so nothing is held between calls. Without that system the getters fall back to
 * defaults and injected events are dropped. The Inject calls only build an event and hand it to
 * Push, so the state the getters read stays as it was until the system begins its next frame.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

void Push(const InputEvent& event) {
    if (InputSystem* input = InputSystem::Current()) input->Push(event);
}

}  // namespace

FingerState Input::finger() {
    InputSystem* input = InputSystem::Current();
    return input ? input->finger() : FingerState{};
}

bool Input::GetKey(Key key) {
    InputSystem* input = InputSystem::Current();
    return input && input->held(key);
}

bool Input::GetKeyDown(Key key) {
    InputSystem* input = InputSystem::Current();
    return input && input->pressed(key);
}

bool Input::GetKeyUp(Key key) {
    InputSystem* input = InputSystem::Current();
    return input && input->released(key);
}

bool Input::keyboardUsed() {
    InputSystem* input = InputSystem::Current();
    return input && input->keyboardUsed();
}

Vec2 Input::pressPosition() {
    InputSystem* input = InputSystem::Current();
    return input ? input->pressPosition() : Vec2{};
}

// Returned by value: the system clears its own list at each BeginFrame, and the caller's copy
// outlives that.
std::vector<Vec2> Input::keyPresses() {
    InputSystem* input = InputSystem::Current();
    return input ? input->keyPresses() : std::vector<Vec2>{};
}

Vec2 Input::mouseWheel() {
    InputSystem* input = InputSystem::Current();
    return input ? input->wheel() : Vec2{};
}

// With no input system this answers true, unlike the false of the key getters.
bool Input::hasFocus() {
    InputSystem* input = InputSystem::Current();
    return !input || input->hasFocus();
}

void Input::SetEscapeQuits(bool quits) {
    if (InputSystem* input = InputSystem::Current()) input->SetEscapeQuits(quits);
}

void Input::InjectFingerDown(Vec2 screen) {
    Push({InputEvent::Kind::FingerDown, screen});
}
void Input::InjectFingerMove(Vec2 screen) {
    Push({InputEvent::Kind::FingerMove, screen});
}
void Input::InjectFingerUp(Vec2 screen) {
    Push({InputEvent::Kind::FingerUp, screen});
}

// A second down for a key already held counts as no new press; inject an up in between.
void Input::InjectKey(Key key, bool down) {
    InputEvent event;
    event.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    event.key = key;
    Push(event);
}

void Input::InjectWheel(Vec2 delta) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.wheel = delta;
    Push(event);
}

void Input::InjectFocus(bool focus) {
    InputEvent event;
    event.kind = focus ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost;
    Push(event);
}

}  // namespace engine

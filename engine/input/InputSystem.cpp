#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"

namespace engine {

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::BeginFrame() {
    finger_.pressed = finger_.released = false;
    for (KeyState& k : keys_)
        k.pressed = k.released = false;
    wheel_ = {};
    working_.swap(queue_);
    queue_.clear();
    std::size_t i = 0;
    while (i < working_.size() && Apply(working_[i]))
        ++i;
    // What could not happen in this frame keeps its order for the next one.
    queue_.insert(queue_.end(), working_.begin() + static_cast<std::ptrdiff_t>(i), working_.end());
    working_.clear();
}

bool InputSystem::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::FingerDown:
            if (finger_.released) return false;
            finger_.position = event.position;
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
            if (!k.held) k.held = k.pressed = true;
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
    }
    return true;
}

}  // namespace engine

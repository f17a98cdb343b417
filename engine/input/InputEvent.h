#pragma once
// One thing the player did, as the window reports it or a test makes it up. Positions are
// screen pixels, origin top-left, y down.

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Wheel };

    Kind kind = Kind::FingerMove;
    Vec2 position{};
    Key key = Key::Space;
    Vec2 wheel{};  // x to the right, y away from the player (scroll up)
};

}  // namespace engine

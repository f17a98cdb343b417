#pragma once
// One thing the player did, as the window reports it or a test or a script makes it up.
// Positions are screen pixels, origin top-left, y down. Losing focus (the window goes to the
// background or is minimised, the page is hidden) and getting it back travel the same way, so
// that a script can do what the player's desktop does.

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        KeyDown,
        KeyUp,
        Wheel,
        FocusLost,
        FocusGained
    };

    Kind kind = Kind::FingerMove;
    Vec2 position{};
    Key key = Key::Space;
    Vec2 wheel{};  // x to the right, y away from the player (scroll up)
};

}  // namespace engine

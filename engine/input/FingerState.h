#pragma once
// The primary finger in the current frame.

#include "engine/core/Math.h"

namespace engine {

struct FingerState {
    bool held = false;      // down now
    bool pressed = false;   // went down in this frame
    bool released = false;  // came up in this frame
    // The release was forced because the game lost focus: the finger did not come up on
    // anything, so a button under it does not fire.
    bool cancelled = false;
    Vec2 position{};  // screen pixels; the last place it was seen
    // The user interface took this press (it began on a button, a panel, a slider): the
    // battlefield must not act on it. Between presses: the pointer is over the interface (looked
    // up again whenever the pointer moves).
    bool overUi = false;
};

}  // namespace engine

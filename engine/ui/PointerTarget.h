#pragma once
// A widget that answers the finger: buttons, sliders, scroll views. The user interface finds
// the topmost element under a press and hands the press to the nearest target on it or above
// it. A press that moves far enough turns into a drag of the scroll view around it, and the
// press itself is cancelled (a list scrolled with a finger does not click its rows).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 screen;  // where the finger is, screen pixels
    Vec2 delta;   // moved since the last event, in reference pixels (y up)
};

class PointerTarget : public Component {
public:
    // Whether presses are taken now (an object that is shown and a widget that is on).
    [[nodiscard]] virtual bool AcceptsPointer() const { return MayRun(); }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Each frame the press lasts; `over` tells whether the finger is still on the target.
    virtual void OnPointerHeld(const PointerEvent& /*event*/, bool /*over*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*over*/) {}
    // A drag took the press away, or the target went away under the finger.
    virtual void OnPointerCancel() {}

    // A target that follows the finger itself (a slider) keeps the press even inside a
    // scroll view.
    [[nodiscard]] virtual bool KeepsPress() const { return false; }
    [[nodiscard]] virtual bool Drags() const { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd() {}
    // The mouse wheel over it; `wheel.y` > 0 scrolls up.
    [[nodiscard]] virtual bool Scrolls() const { return false; }
    virtual void OnScroll(Vec2 /*wheel*/) {}
};

}  // namespace engine

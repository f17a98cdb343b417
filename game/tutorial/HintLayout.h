#pragma once
// Where a step's pointing hand and its hint bubble go around the button the step asks for.
// The hand sits just outside the button with its finger towards it, the bubble beyond the
// hand on the same side; the first side (below, above, left, right, from the one preferred)
// where both fit on the screen wins, and the bubble slides along that side to stay on it.
// So neither ever covers the button, and neither leaves the screen.
//
// Everything is in pixels of the 1920 x 1080 interface (origin at the centre, y up): the
// interface is letterboxed the same way at every window shape, so a layout that holds at one
// holds at all of them.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace game {

class HintLayout {
public:
    enum class Side { below, above, left, right };

    // The hand as drawn: its finger points up, its tip at the middle of its top edge.
    static constexpr engine::Vec2 kHandSize{120.0f, 150.0f};
    // Room between the button and the fingertip, and between the hand and the bubble.
    static constexpr float kGap = 10.0f;
    // How far the hand bobs away from the button and back.
    static constexpr float kBob = 18.0f;
    // The screen's edge the bubble keeps clear of.
    static constexpr float kMargin = 24.0f;

    struct Placed {
        Side side = Side::below;
        engine::Rect hand;         // the hand's box at rest, its largest reach away from the button
                                   // included
        float handDegrees = 0.0f;  // turns the upward finger towards the button
        engine::Vec2 handAt{};     // the hand's centre at rest (nearest the button)
        engine::Vec2 away{};       // the unit direction the hand bobs in
        engine::Rect bubble;
    };

    // `target` and the result in interface pixels, each rect by its bottom-left corner.
    [[nodiscard]] static Placed Place(const engine::Rect& target, engine::Vec2 bubbleSize,
                                      Side preferred = Side::below);
    // The interface's area the hints stay in.
    [[nodiscard]] static engine::Rect Area();
};

}  // namespace game

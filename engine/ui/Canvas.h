#pragma once
// The root of a user interface: its children are laid out in pixels of the 1920 x 1080
// reference with the origin at the centre and y up, and the canvas is scaled into the 16:9
// area of the screen. Children draw in order (a later sibling covers an earlier one);
// canvases draw by sorting order, all of them over the world.

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/render/Rect.h"

namespace engine {

class Transform;

class Canvas final : public Component {
public:
    // Reference pixels (origin centre, y up) to screen pixels for a 16:9 area.
    [[nodiscard]] static Affine2 ReferenceToScreen(const Rect& gameArea);

    Canvas();

    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

    // Maps a transform under this canvas from its own space to the canvas's reference space.
    [[nodiscard]] Affine2 ToCanvas(const Transform& t) const;
    // And to the screen as it is now.
    [[nodiscard]] Affine2 ToScreen(const Transform& t) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend std::size_t& RosterSlot(Canvas& c) { return c.rosterSlot_; }

    int sortingOrder_ = 0;
    std::uint64_t serial_;
    std::size_t rosterSlot_ = kNotEnrolled;
};

}  // namespace engine

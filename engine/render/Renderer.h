#pragma once
// Base of everything drawn in the world (sprites, world text, lines). The frame draws them
// by sorting order, then by depth with the larger z first, so that an object lower on the
// screen (depth = y) covers the ones behind it; ties keep the order of creation.

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Roster.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteQuad.h"

namespace engine {

class Renderer : public Component {
public:
    // Where a renderer falls in the drawing order; smaller draws first. Packed into whole
    // numbers so that sorting thousands of sprites a frame stays cheap: the sorting order,
    // then the depth (larger z first), then the sorting group (or the renderer itself),
    // then the order and depth inside the group, then the order of creation.
    struct SortKey {
        std::uint64_t outer;
        std::uint64_t unit;
        std::uint64_t inner;
        std::uint64_t serial;

        [[nodiscard]] static SortKey Of(int order, float depth, std::uint64_t unit, int innerOrder,
                                        float innerDepth, std::uint64_t serial);
        [[nodiscard]] bool operator<(const SortKey& o) const {
            if (outer != o.outer) return outer < o.outer;
            if (unit != o.unit) return unit < o.unit;
            if (inner != o.inner) return inner < o.inner;
            return serial < o.serial;
        }
    };

    Renderer();

    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Tint and alpha over the whole drawing.
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        tint_ = Rgba8::From(color);
    }
    // The colour as the device takes it.
    [[nodiscard]] Rgba8 tint() const { return tint_; }
    [[nodiscard]] std::uint64_t serial() const { return serial_; }
    [[nodiscard]] SortKey sortKey() const;
    // Looks again for the nearest sorting group above (it is found when enabled).
    void RefreshSortingGroup();

    void OnEnable() override;
    void OnDisable() override;
    // Adds this renderer's triangles to the frame.
    virtual void Draw(DrawContext& context) = 0;
    // A renderer that is one plain quad lays it out here instead (and answers true), which
    // lets the frame draw it without another visit; `visible` is false when it is off
    // screen or clear.
    virtual bool LayOut(const DrawContext& /*context*/, SpriteQuad& /*quad*/, bool& /*visible*/) {
        return false;
    }

private:
    friend std::size_t& RosterSlot(Renderer& r) { return r.rosterSlot_; }

    int sortingOrder_ = 0;
    Color color_ = Color::White();
    Rgba8 tint_;
    std::uint64_t serial_;
    Ref<SortingGroup> group_;
    std::size_t rosterSlot_ = kNotEnrolled;
};

// Creation order of renderers, cameras, canvases and sorting groups, for stable ties.
[[nodiscard]] std::uint64_t NextDrawSerial();

}  // namespace engine

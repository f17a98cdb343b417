#pragma once
// A straight line between two points with a width and a colour (the tint): an aiming line,
// a laser, a rope. The points are in world units, or in the object's own space when
// `useWorldSpace` is off (then the line moves and turns with its object).

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    [[nodiscard]] Vec2 start() const { return start_; }
    [[nodiscard]] Vec2 end() const { return end_; }
    void SetPoints(Vec2 start, Vec2 end) {
        start_ = start;
        end_ = end;
    }
    // In world units.
    [[nodiscard]] float width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    [[nodiscard]] bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    void Draw(DrawContext& context) override;

private:
    Vec2 start_{};
    Vec2 end_{};
    float width_ = 0.05f;
    bool useWorldSpace_ = true;
};

}  // namespace engine

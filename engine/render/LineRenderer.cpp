/*
 * Widens a segment into one untextured quad, maps its corners to the screen and batches it unless
 * it misses the game area.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::Draw(DrawContext& context) {
    Rgba8 tint = Rgba8::From(color());
    if (tint.a == 0 || width_ <= 0.0f) return;
    Vec2 a = start_, b = end_;
    if (!useWorldSpace_) {
        a = transform().TransformPoint(a);
        b = transform().TransformPoint(b);
    }
    Vec2 along = b - a;
    float length = along.Length();
    // So short a line has no reliable direction to divide out below.
    if (length < 1e-6f) return;
    // Perpendicular, half the width long: along (4, 0) with width 0.05 gives (0, 0.025).
    Vec2 side = Vec2{-along.y, along.x} * (width_ * 0.5f / length);
    const Affine2& m = context.toScreen;
    SpriteBatch::Corners corners{m.Apply(a + side), m.Apply(b + side), m.Apply(b - side),
                                 m.Apply(a - side)};
    if (!Rect::Bounds(corners.data(), 4).Overlaps(context.gameArea)) return;
    context.batch.Quad(nullptr, corners, {}, tint);
}

}  // namespace engine

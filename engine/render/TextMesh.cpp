/*
 * Places a block of text about its object's origin and draws it at the size it has on the screen.
 * SetAlignment hands the horizontal part to the block for its lines and keeps the whole for Draw,
 * which shifts the block by it.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace engine {

void TextMesh::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    block_.SetLineAlign(alignment.horizontal);
}

void TextMesh::Draw(DrawContext& context) {
    Affine2 m = context.toScreen * transform().LocalToWorld();
    // Screen pixels per local unit, up the text's height; a world unit is 108 reference px.
    float unitPixels = std::sqrt(m.b * m.b + m.d * m.d);
    // 54 screen pixels to a local unit give a scale of 0.5.
    float scale = unitPixels / Sprite::kPixelsPerUnit;
    if (!block_.Prepare(context, scale, color())) return;
    constexpr float kUnitsPerReference = 1.0f / Sprite::kPixelsPerUnit;
    Vec2 size = block_.blockSize() * kUnitsPerReference;
    Vec2 topLeft{0.0f, 0.0f};
    switch (alignment_.horizontal) {
        case HorizontalAlign::Left:
            break;
        case HorizontalAlign::Center:
            topLeft.x = -size.x * 0.5f;
            break;
        case HorizontalAlign::Right:
            topLeft.x = -size.x;
            break;
    }
    switch (alignment_.vertical) {
        case VerticalAlign::Top:
            break;
        case VerticalAlign::Middle:
            // Local y points up and the block hangs down from its top left, so a centred block 2
            // units high starts at y = 1.
            topLeft.y = size.y * 0.5f;
            break;
        case VerticalAlign::Bottom:
            topLeft.y = size.y;
            break;
    }
    block_.Emit(context, m, topLeft, kUnitsPerReference, color().a);
}

}  // namespace engine

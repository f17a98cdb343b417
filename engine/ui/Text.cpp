/*
 * Places a prepared text block inside the element's rectangle and emits it with the element's
 * colour and state tint. Layout comes first, because alignment needs the finished block's size.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

Text::Text(std::string text, float fontSize) : UiElement({300.0f, 60.0f}) {
    block_.SetText(std::move(text));
    block_.SetFontSize(fontSize);
    SetRaycastTarget(true);
}

void Text::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    block_.SetLineAlign(alignment.horizontal);
}

void Text::DrawUi(DrawContext& context, const Affine2& toScreen) {
    Color c = color() * stateTint();
    if (c.a <= 0.0f) return;
    block_.SetWrapWidth(wrap_ ? size().x : 0.0f);
    // Squaring drops the signs: b = 0 and d = -2 give a scale of 2.
    float scale = std::sqrt(toScreen.b * toScreen.b + toScreen.d * toScreen.d);
    if (!block_.Prepare(context, scale, c)) return;
    Rect r = localRect();
    Vec2 block = block_.blockSize();
    // The y axis points up, so the top edge is r.y + r.h. A block 100 wide centred in 300 moves
    // right by 100; one wider than the rectangle gets a negative shift and overhangs both sides
    // equally.
    Vec2 topLeft{r.x, r.y + r.h};
    switch (alignment_.horizontal) {
        case HorizontalAlign::Left:
            break;
        case HorizontalAlign::Center:
            topLeft.x += (r.w - block.x) * 0.5f;
            break;
        case HorizontalAlign::Right:
            topLeft.x += r.w - block.x;
            break;
    }
    switch (alignment_.vertical) {
        case VerticalAlign::Top:
            break;
        case VerticalAlign::Middle:
            topLeft.y -= (r.h - block.y) * 0.5f;
            break;
        case VerticalAlign::Bottom:
            topLeft.y -= r.h - block.y;
            break;
    }
    block_.Emit(context, toScreen, topLeft, 1.0f, c.a);
}

}  // namespace engine

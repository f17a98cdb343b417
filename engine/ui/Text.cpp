/*
 * Fits words to their rectangle and places the laid-out block inside it. The size asked for stays
 * in fontSize_, while block_ carries the size last fitted, so DrawUi must set the wrap width and
 * font size before Prepare, and read blockSize only afterwards. DrawnSize remembers its last
 * answer with every input that led to it; a new input to the fitting has to join that comparison
 * too.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Each try takes this much off the size, so a fitted size is never far below what fits.
constexpr float kShrinkStep = 0.95f;

}  // namespace

Text::Text(std::string text, float fontSize) : UiElement({300.0f, 60.0f}), fontSize_(fontSize) {
    block_.SetText(std::move(text));
    block_.SetFontSize(fontSize);
    SetRaycastTarget(true);
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    block_.SetFontSize(size);
}

void Text::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    block_.SetLineAlign(alignment.horizontal);
}

float Text::DrawnSize(TextRasterizer& rasterizer) {
    if (shrinkLimit_ >= 1.0f || text().empty()) return fontSize_;
    // Asked every frame: the same words in the same box are not measured again.
    if (fitting_.drawn > 0.0f && fitting_.text == text() && fitting_.fontSize == fontSize_ &&
        fitting_.box == size() && fitting_.wrap == wrap_ && fitting_.limit == shrinkLimit_)
        return fitting_.drawn;
    // At size 40 with a limit of 0.9 the tries are 40, 38, 36.1 and then 36, where the floor stops
    // the loop. The floor is used even if the words still do not fit.
    const float smallest = fontSize_ * shrinkLimit_;
    float drawn = fontSize_;
    while (drawn > smallest && !Fits(ExtentAt(rasterizer, drawn)))
        drawn = std::max(smallest, drawn * kShrinkStep);
    fitting_ = {text(), fontSize_, size(), wrap_, shrinkLimit_, drawn};
    return drawn;
}

Vec2 Text::Extent(TextRasterizer& rasterizer) {
    return ExtentAt(rasterizer, DrawnSize(rasterizer));
}

Vec2 Text::ExtentAt(TextRasterizer& rasterizer, float size) const {
    // Measured at the reference size, as the rectangle is.
    TextStyle style;
    // Measuring takes whole pixel sizes, so 30.4 is measured at 30 and the extent is scaled by
    // 30.4 / 30. The minimum of 1 also keeps that division defined.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    style.wrapWidth = wrap_ ? std::max(1, static_cast<int>(this->size().x)) : 0;
    TextLayout::Extent extent = TextLayout::Measure(rasterizer, text(), style);
    float k = size / static_cast<float>(style.pixelSize);
    return {static_cast<float>(extent.width) * k, static_cast<float>(extent.height) * k};
}

bool Text::Fits(Vec2 extent) const {
    // Without wrapping only the width counts, so words taller than the box do not shrink.
    return extent.x <= size().x && (!wrap_ || extent.y <= size().y);
}

void Text::DrawUi(DrawContext& context, const Affine2& toScreen) {
    Color c = color() * stateTint();
    if (c.a <= 0.0f) return;
    block_.SetWrapWidth(wrap_ ? size().x : 0.0f);
    if (context.rasterizer) block_.SetFontSize(DrawnSize(*context.rasterizer));
    float scale = std::sqrt(toScreen.b * toScreen.b + toScreen.d * toScreen.d);
    if (!block_.Prepare(context, scale, c)) return;
    Rect r = localRect();
    Vec2 block = block_.blockSize();
    // y grows upwards here, so the block starts at the top edge and moves down by subtraction: a
    // block 40 high in a box 60 high drops 10 for the middle.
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

/*
 * Keeps a text's settings and the picture last made from them. Setters just mark the block dirty;
 * Prepare decides whether to fetch a new picture from the cache, and Emit draws the one at hand.
 * Prepare therefore has to run before Emit or blockSize can give anything. Between remakes the old
 * picture is stretched to the current font size.
 */
#include "engine/render/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr int kSettleFrames = 10;
constexpr float kLargeChange = 0.2f;

}  // namespace

void TextBlock::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextBlock::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void TextBlock::SetOutline(float width, Color color) {
    if (width == outlineWidth_ && color == outlineColor_) return;
    outlineWidth_ = width;
    outlineColor_ = color;
    dirty_ = true;
}

void TextBlock::SetLineAlign(HorizontalAlign align) {
    if (align == lineAlign_) return;
    lineAlign_ = align;
    dirty_ = true;
}

void TextBlock::SetWrapWidth(float width) {
    if (width == wrapWidth_) return;
    wrapWidth_ = width;
    dirty_ = true;
}

TextStyle TextBlock::StyleFor(int pixelSize, Color color, float scale) const {
    TextStyle style;
    style.pixelSize = pixelSize;
    // A thin outline is kept at one pixel or more, so it doesn't vanish in a small window.
    style.outline = outlineWidth_ > 0.0f
                        ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale)))
                        : 0;
    // The fill is made opaque because fading happens in Emit, so a changing alpha needs no new
    // picture.
    style.fill = Rgba8::From(color.WithAlpha(1.0f));
    style.outlineColor = Rgba8::From(outlineColor_);
    style.align = lineAlign_;
    style.wrapWidth = wrapWidth_ > 0.0f ? std::max(1, static_cast<int>(wrapWidth_ * scale)) : 0;
    return style;
}

const RenderedText* TextBlock::Prepare(DrawContext& context, float scale, Color color) {
    if (text_.empty() || !context.rasterizer || scale <= 0.0f) return nullptr;
    int size = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    // The count restarts at 0 whenever the size changes, so it reaches kSettleFrames on the
    // eleventh call in a row with the same size.
    if (size == wantedSize_) {
        ++settledFrames_;
    } else {
        wantedSize_ = size;
        settledFrames_ = 0;
    }
    // A missing picture forces another try on every call, including after the cache returned null.
    // It also means renderedStyle_.pixelSize is at least 1 wherever it is divided by below.
    bool remake = dirty_ || !rendered_;
    Rgba8 fill = Rgba8::From(color.WithAlpha(1.0f));
    if (!remake && !(fill == renderedStyle_.fill)) remake = true;
    if (!remake && size != renderedStyle_.pixelSize) {
        // From a picture made at 48, a size of 58 differs by about 0.21 and is remade at once,
        // while 57 differs by about 0.19 and waits until it has settled.
        float change = std::abs(static_cast<float>(size - renderedStyle_.pixelSize)) /
                       static_cast<float>(renderedStyle_.pixelSize);
        remake = change > kLargeChange || settledFrames_ >= kSettleFrames;
    }
    if (remake) {
        renderedStyle_ = StyleFor(size, color, scale);
        rendered_ = context.textCache.Get(*context.rasterizer, text_, renderedStyle_);
        dirty_ = false;
    }
    return rendered_.get();
}

float TextBlock::pictureToReference() const {
    // A picture made at 48 pixels for a font size of 32 gives 2/3. If the font size then grows to
    // 36 without a remake, the factor becomes 0.75 and the old picture is drawn larger to match.
    return renderedStyle_.pixelSize > 0 ? fontSize_ / static_cast<float>(renderedStyle_.pixelSize)
                                        : 1.0f;
}

Vec2 TextBlock::blockSize() const {
    if (!rendered_) return {};
    float k = pictureToReference();
    return {static_cast<float>(rendered_->blockWidth) * k,
            static_cast<float>(rendered_->blockHeight) * k};
}

void TextBlock::Emit(DrawContext& context, const Affine2& toScreen, Vec2 topLeft,
                     float unitsPerReference, float alpha) const {
    if (!rendered_ || alpha <= 0.0f) return;
    const Texture& picture = *rendered_->texture;
    float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    float u = pictureToReference() * unitsPerReference;  // local units per picture pixel
    float pad = static_cast<float>(rendered_->padding) * u;
    // The picture includes the outline's room, so it starts `pad` to the left of and above the
    // block. With y up, the rectangle's y is its bottom edge, hence the subtraction of the full
    // height.
    Rect local{topLeft.x - pad, topLeft.y + pad - h * u, w * u, h * u};
    SpriteBatch::Corners corners = SpriteBatch::CornersOf(local, toScreen);
    bool upright = std::abs(corners[1].y - corners[0].y) < 1e-3f &&
                   std::abs(corners[3].x - corners[0].x) < 1e-3f && corners[1].x > corners[0].x &&
                   corners[3].y > corners[0].y;
    // Snapping applies when the drawn size is within half a pixel of the picture's own. Rotated,
    // mirrored or stretched text keeps its exact corners, so it moves and scales smoothly.
    if (upright && std::abs(corners[1].x - corners[0].x - w) < 0.5f &&
        std::abs(corners[3].y - corners[0].y - h) < 0.5f) {
        Vec2 at{std::round(corners[0].x), std::round(corners[0].y)};
        corners = SpriteBatch::CornersOf(Rect{at.x, at.y, w, h});
    }
    if (!Rect::Bounds(corners.data(), 4).Overlaps(context.gameArea)) return;
    // White leaves the colours baked into the picture unchanged; just the alpha has an effect.
    Rgba8 tint{255, 255, 255, Rgba8::Channel(alpha)};
    context.batch.Quad(&picture, corners, Rect{0, 0, w, h}, tint);
}

}  // namespace engine

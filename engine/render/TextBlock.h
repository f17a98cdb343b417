#pragma once
// The words of a text component and how they look, and the picture made from them. Sizes
// are in pixels of the 1920 x 1080 reference; the picture is made at the size the text
// really has on the screen, so it stays sharp in any window. A text whose size changes
// (a number that pops) is made again only when the change is large or has settled.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextStyle.h"

namespace engine {

class TextBlock {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    [[nodiscard]] float outlineWidth() const { return outlineWidth_; }
    [[nodiscard]] Color outlineColor() const { return outlineColor_; }
    // An outline of 0 draws none.
    void SetOutline(float width, Color color);
    [[nodiscard]] HorizontalAlign lineAlign() const { return lineAlign_; }
    void SetLineAlign(HorizontalAlign align);
    // Lines longer than this many reference pixels wrap; 0 keeps them whole.
    [[nodiscard]] float wrapWidth() const { return wrapWidth_; }
    void SetWrapWidth(float width);

    // The picture for drawing at `scale` screen pixels per reference pixel, in `color`
    // (its alpha is applied when drawing); null when there is nothing to draw.
    const RenderedText* Prepare(DrawContext& context, float scale, Color color);
    // Reference pixels per pixel of the prepared picture.
    [[nodiscard]] float pictureToReference() const;
    // The lines' extent in reference pixels, once prepared.
    [[nodiscard]] Vec2 blockSize() const;
    // Draws the prepared picture with the block's top-left corner at `topLeft` in a space
    // (y up) that `toScreen` maps to the screen, `unitsPerReference` units a reference pixel.
    // Upright text at its natural size lands on whole pixels, so it stays crisp.
    void Emit(DrawContext& context, const Affine2& toScreen, Vec2 topLeft, float unitsPerReference,
              float alpha) const;

private:
    [[nodiscard]] TextStyle StyleFor(int pixelSize, Color color, float scale) const;

    std::string text_;
    float fontSize_ = 32.0f;
    float outlineWidth_ = 0.0f;
    Color outlineColor_ = Color::FromRgb(0x2b1d14);
    HorizontalAlign lineAlign_ = HorizontalAlign::Center;
    float wrapWidth_ = 0.0f;

    std::shared_ptr<const RenderedText> rendered_;
    TextStyle renderedStyle_;
    bool dirty_ = true;
    int wantedSize_ = 0;     // the size asked for in the last frames
    int settledFrames_ = 0;  // how many frames it has been asked for
};

}  // namespace engine

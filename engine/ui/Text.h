#pragma once
// Words in the user interface, in the bundled CJK font: a size in reference pixels, the
// element's colour, an alignment inside the rectangle and an outline that keeps white text
// readable over any picture. With wrapping on, lines break to fit the rectangle's width;
// "\n" always breaks.
//
// Words that would not fit their rectangle may shrink (SetShrinkLimit): the same words run
// longer in one language than in another, and a button keeps its size.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Text final : public UiElement {
    // The last fitting, kept while the words, their size and the rectangle stay the same.
    struct Fitting {
        std::string text;
        float fontSize = 0.0f;
        Vec2 box{};
        bool wrap = false;
        float limit = 1.0f;
        float drawn = 0.0f;
    };

public:
    explicit Text(std::string text = "", float fontSize = 32.0f);

    [[nodiscard]] const std::string& text() const { return block_.text(); }
    void SetText(std::string text) { block_.SetText(std::move(text)); }
    // The size asked for; the words may be drawn smaller (drawnSize).
    [[nodiscard]] float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    [[nodiscard]] TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    [[nodiscard]] float outlineWidth() const { return block_.outlineWidth(); }
    void SetOutline(float width, Color color = Color::FromRgb(0x2b1d14)) {
        block_.SetOutline(width, color);
    }
    [[nodiscard]] bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // Words wider than the rectangle (or, wrapping, taller) are drawn smaller, down to
    // `smallest` times their size; 1 (the default) keeps their size whatever it costs.
    [[nodiscard]] float shrinkLimit() const { return shrinkLimit_; }
    void SetShrinkLimit(float smallest) { shrinkLimit_ = smallest; }

    // The size the words are drawn at, once fitted with `rasterizer`'s metrics.
    [[nodiscard]] float DrawnSize(TextRasterizer& rasterizer);
    // The words' extent in reference pixels at the size they are drawn.
    [[nodiscard]] Vec2 Extent(TextRasterizer& rasterizer);

    void DrawUi(DrawContext& context, const Affine2& toScreen) override;

private:
    [[nodiscard]] Vec2 ExtentAt(TextRasterizer& rasterizer, float size) const;
    [[nodiscard]] bool Fits(Vec2 extent) const;

private:
    TextBlock block_;
    TextAlignment alignment_;
    float fontSize_ = 32.0f;
    bool wrap_ = false;
    float shrinkLimit_ = 1.0f;
    Fitting fitting_;
};

}  // namespace engine

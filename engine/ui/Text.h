#pragma once
// Words in the user interface, in the bundled CJK font: a size in reference pixels, the
// element's colour, an alignment inside the rectangle and an outline that keeps white text
// readable over any picture. With wrapping on, lines break to fit the rectangle's width;
// "\n" always breaks.

#include <string>

#include "engine/render/TextBlock.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Text final : public UiElement {
public:
    explicit Text(std::string text = "", float fontSize = 32.0f);

    [[nodiscard]] const std::string& text() const { return block_.text(); }
    void SetText(std::string text) { block_.SetText(std::move(text)); }
    [[nodiscard]] float fontSize() const { return block_.fontSize(); }
    void SetFontSize(float size) { block_.SetFontSize(size); }
    [[nodiscard]] TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    [[nodiscard]] float outlineWidth() const { return block_.outlineWidth(); }
    void SetOutline(float width, Color color = Color::FromRgb(0x2b1d14)) {
        block_.SetOutline(width, color);
    }
    [[nodiscard]] bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    void DrawUi(DrawContext& context, const Affine2& toScreen) override;

private:
    TextBlock block_;
    TextAlignment alignment_;
    bool wrap_ = false;
};

}  // namespace engine

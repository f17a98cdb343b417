#pragma once
// Text in the world, for floating numbers and labels over the battlefield. Its size is in
// pixels of the 1920 x 1080 reference (108 of them make a world unit), its colour is the
// renderer's tint, and the alignment says which point of the text sits on the object.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"

namespace engine {

class TextMesh final : public Renderer {
public:
    [[nodiscard]] const std::string& text() const { return block_.text(); }
    void SetText(std::string text) { block_.SetText(std::move(text)); }
    [[nodiscard]] float fontSize() const { return block_.fontSize(); }
    void SetFontSize(float size) { block_.SetFontSize(size); }
    void SetOutline(float width, Color color) { block_.SetOutline(width, color); }
    [[nodiscard]] TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);

    void Draw(DrawContext& context) override;

private:
    TextBlock block_;
    TextAlignment alignment_;
};

}  // namespace engine

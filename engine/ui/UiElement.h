#pragma once
// A rectangle of the user interface: its size in reference pixels and its pivot (the point
// of the rectangle that sits on the object's position, 0..1 from the bottom-left; the
// middle by default). Images and texts draw in it, buttons and sliders are pressed in it.
// A plain element draws nothing and is a container; it catches presses when raycastTarget
// is on (a transparent blocker behind a popup).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"

namespace engine {

class UiElement : public Component {
public:
    explicit UiElement(Vec2 size = {100.0f, 100.0f});

    [[nodiscard]] Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether a press over it lands on it (and stops there).
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // A second colour laid over `color` by a button's state (pressed, disabled).
    [[nodiscard]] Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    // The rectangle in the object's own space (y up; x, y is the bottom-left corner).
    [[nodiscard]] Rect localRect() const;
    // The canvas above it, or nullptr when it is not under one.
    [[nodiscard]] Canvas* canvas() const;
    // The object's own space to screen pixels, as the screen is now.
    [[nodiscard]] Affine2 LocalToScreen() const;
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screen) const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screen) const;
    [[nodiscard]] Rect screenBounds() const;

    void OnEnable() override;
    // Adds its triangles; `toScreen` maps its own space to the screen.
    virtual void DrawUi(DrawContext& context, const Affine2& toScreen);

protected:
    [[nodiscard]] Rgba8 drawColor() const { return Rgba8::From(color_ * stateTint_); }

private:
    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = false;
    mutable Ref<Canvas> canvas_;
};

}  // namespace engine

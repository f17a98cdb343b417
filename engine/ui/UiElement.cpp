/*
 * Relates an element's rectangle to the screen through the canvas above it; hit tests take the
 * screen point back into local space, so they also hold for rotated elements.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiElement::UiElement(Vec2 size) : size_(size) {}

Rect UiElement::localRect() const {
    // A size of 100 with pivot 0.5 starts at -50.
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Canvas* UiElement::canvas() const {
    if (!canvas_) canvas_ = gameObject().GetComponentInParent<Canvas>();
    return canvas_.Get();
}

Affine2 UiElement::LocalToScreen() const {
    Canvas* c = canvas();
    // Without a canvas, local and screen coordinates coincide.
    return c ? c->ToScreen(transform()) : Affine2{};
}

Vec2 UiElement::ScreenToLocal(Vec2 screen) const {
    return LocalToScreen().Inverse().Apply(screen);
}

bool UiElement::ContainsScreenPoint(Vec2 screen) const {
    return localRect().Contains(ScreenToLocal(screen));
}

Rect UiElement::screenBounds() const {
    SpriteBatch::Corners c = SpriteBatch::CornersOf(localRect(), LocalToScreen());
    return Rect::Bounds(c.data(), 4);
}

void UiElement::OnEnable() {
    // Looks again even when a canvas is held, since the parent may have changed meanwhile.
    canvas_ = gameObject().GetComponentInParent<Canvas>();
}

void UiElement::DrawUi(DrawContext&, const Affine2&) {}

}  // namespace engine

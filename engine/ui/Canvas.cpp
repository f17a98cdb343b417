/*
 * Maps an element's own space through the canvas to screen pixels, and keeps the canvas enrolled
 * with the current UiSystem, if there is one, while enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Affine2 Canvas::ReferenceToScreen(const Rect& gameArea) {
    float s = Letterbox::Scale(gameArea);
    Vec2 c = gameArea.center();
    // The negative scale turns y over: with scale 0.5 and centre (480, 270), the reference point
    // (100, 100) lands at (530, 220).
    return {s, 0.0f, 0.0f, -s, c.x, c.y};
}

Canvas::Canvas() : serial_(NextDrawSerial()) {}

Affine2 Canvas::ToCanvas(const Transform& t) const {
    return transform().LocalToWorld().Inverse() * t.LocalToWorld();
}

Affine2 Canvas::ToScreen(const Transform& t) const {
    return ReferenceToScreen(Screen::gameArea()) * ToCanvas(t);
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Enrol(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Leave(*this);
}

}  // namespace engine

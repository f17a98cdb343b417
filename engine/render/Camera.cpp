/*
 * Maps between world units and window pixels through one affine matrix, rebuilt on each call from
 * the camera's current size and position, so moving the camera needs no refresh. Enabling enrols
 * it with the render system, where main() looks for it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->mainCamera() : nullptr;
}

Camera::Camera() : serial_(NextDrawSerial()) {}

Affine2 Camera::WorldToScreenMatrix(const Rect& gameArea) const {
    return WorldToScreenFor(gameArea, orthographicSize_, transform().position().xy());
}

Affine2 Camera::WorldToScreenFor(const Rect& gameArea, float orthographicSize, Vec2 eye) {
    // Zero, negative or NaN sizes take the default, keeping the division below finite.
    float half = orthographicSize > 1e-6f ? orthographicSize : kDefaultOrthographicSize;
    // An area 1080 high with half = 5 gives 108 pixels per unit.
    float s = gameArea.h / (2.0f * half);
    Vec2 centre = gameArea.center();
    return {s, 0.0f, 0.0f, -s, centre.x - eye.x * s, centre.y + eye.y * s};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToScreenMatrix(Screen::gameArea()).Apply(world.xy());
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return {WorldToScreenMatrix(Screen::gameArea()).Inverse().Apply(screen), 0.0f};
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Enrol(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Leave(*this);
}

}  // namespace engine

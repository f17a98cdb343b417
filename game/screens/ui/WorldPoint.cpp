/*
 * Both directions build the same matrix from the present game area and main camera on each call.
 * ToWorld applies its inverse, so a point taken both ways returns to its start only while camera
 * and area stay put.
 */
#include "game/screens/ui/WorldPoint.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

engine::Affine2 WorldToScreen() {
    engine::Rect area = engine::Screen::gameArea();
    if (engine::Camera* camera = engine::Camera::main()) return camera->WorldToScreenMatrix(area);
    return engine::Camera::WorldToScreenFor(area);
}

}  // namespace

engine::Vec2 WorldPoint::ToScreen(engine::Vec2 world) {
    return WorldToScreen().Apply(world);
}

engine::Vec2 WorldPoint::ToWorld(engine::Vec2 screen) {
    return WorldToScreen().Inverse().Apply(screen);
}

}  // namespace game

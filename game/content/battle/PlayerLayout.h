#pragma once
// Where the player's side of the battle stands, in world units, and in what drawing order.

#include "engine/core/Math.h"

namespace game::content {

// The soldier's feet, behind the home.
inline constexpr engine::Vec3 kSoldierAt{-7.85f, 0.0f, 0.0f};
// The feet of the metal barricade and of the thorn wire, in front of the home.
inline constexpr engine::Vec2 kMetalFoot{-5.55f, -5.0f};
inline constexpr engine::Vec2 kThornFoot{-4.95f, -5.0f};

// Drawing orders: the soldier over the line and the fires of the home, projectiles over the
// zombies, the aiming marker over everything of the field.
inline constexpr int kSoldierOrder = 52;
inline constexpr int kProjectileOrder = 55;
inline constexpr int kBoltOrder = 58;
inline constexpr int kMarkerOrder = 70;
// Inside the soldier: the gun over the body, its flash over the gun.
inline constexpr int kGunOrder = 4;
inline constexpr int kFlashOrder = 6;

}  // namespace game::content

#pragma once
// What the heavy shells of the bosses share: the burst where one comes down (the blow on the
// line, the big explosion and its bang) and the trail of smoke puffs some of them leave.

#include "engine/core/Math.h"

namespace game {

class BattleContext;

// The arcing shells climb this high above the middle of their flight.
inline constexpr float kShellArcHeight = 5.0f;
// An arcing shell bursts at this share of its curve, just short of its aim.
inline constexpr float kShellBurstAt = 0.95f;
// A puff of smoke every this many seconds behind a smoking shell.
inline constexpr float kSmokeEvery = 0.03f;

// The shell hits the line for `damage` and explodes at `at`.
void BurstShell(BattleContext& battle, float damage, engine::Vec2 at);
// Counts `smokeTimer` down by the frame's time, and leaves a puff at `at` each time it has run
// out.
void LeaveSmoke(BattleContext& battle, float& smokeTimer, engine::Vec2 at);
// A landing point for an arcing shell, somewhere on the line.
[[nodiscard]] engine::Vec2 ArcLandingPoint();

}  // namespace game

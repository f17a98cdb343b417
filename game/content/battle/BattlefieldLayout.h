#pragma once
// Where things stand on the battlefield, in world units (the camera shows x from -8.9 to 8.9
// and y from -5 to 5; zombies come from x = 10 and walk left on the band y -4.7 .. 2.3).

#include "engine/core/Math.h"

namespace game::content {

// The foot of the home, the defence piece that is part of the battlefield itself.
inline constexpr engine::Vec2 kHomeFoot{-6.3f, -5.0f};
// The trigger area just in front of the line: a zombie whose body reaches it attacks.
inline constexpr engine::Vec2 kLineAreaCentre{-5.15f, -1.2f};
inline constexpr engine::Vec2 kLineAreaSize{0.7f, 8.4f};
// The start target, in the open where a new player sees it; its position is its middle.
inline constexpr engine::Vec2 kStartTarget{3.4f, -0.4f};

// Where the home's fire of stage 1, 2 or 3 burns.
[[nodiscard]] engine::Vec2 HomeFirePoint(int stage);

}  // namespace game::content

#pragma once
// Scripts speak in world units, fingers in screen pixels: the map between them is the main
// camera's as it is now (a scene without a camera is read as the default camera sees it).

#include "engine/core/Math.h"

namespace game {

class WorldPoint {
public:
    [[nodiscard]] static engine::Vec2 ToScreen(engine::Vec2 world);
    [[nodiscard]] static engine::Vec2 ToWorld(engine::Vec2 screen);
};

}  // namespace game

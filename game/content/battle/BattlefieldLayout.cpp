/*
 * Adds a named point of the home's sprite to the home's foot to place a fire.
 */
#include "game/content/battle/BattlefieldLayout.h"

#include <string>

#include "game/content/battle/BattleArt.h"

namespace game::content {

engine::Vec2 HomeFirePoint(int stage) {
    auto home = SpriteNamed("defense/home");
    std::optional<engine::Vec2> at =
        home ? home->PointInUnits("fire" + std::to_string(stage)) : std::nullopt;
    // Without the sprite or its point, stage 2 burns at (-6.3, -5 + 4), which is (-6.3, -1).
    return kHomeFoot + at.value_or(engine::Vec2{0.0f, 2.0f * static_cast<float>(stage)});
}

}  // namespace game::content

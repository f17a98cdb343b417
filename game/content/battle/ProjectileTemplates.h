#pragma once
// The templates of what the player sends at the zombies (bullets, shotgun pellets, flames,
// rockets, the four thrown supports) and the pools of them that the battle fills.

#include "game/battle/BattlePools.h"

namespace game {
class BattleTemplates;
}

namespace game::content {

void AddProjectileTemplates(BattleTemplates& templates);
// Adds the pools of the player's projectiles and thrown supports to the pool manager's design.
void FillProjectilePools(BattlePools& pools);

}  // namespace game::content

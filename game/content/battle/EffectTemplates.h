#pragma once
// The templates of the battle's pooled effects (sparks, blood, explosions, smoke, ice, fire,
// falling gear, floating numbers, the frost area) and of the effects copied directly (a boss's
// big blood, its last explosion and the blood it leaves, the fires of the burning home, the
// big bomb's white flash), and the pool manager's design: which pools the battle fills and how
// large each starts.

#include "game/battle/BattlePools.h"

namespace game {
class BattleTemplates;
}

namespace game::content {

void AddEffectTemplates(BattleTemplates& templates);
// Sets the battle scene's pools and the templates of the effects above on the pools.
void FillBattlePools(BattlePools& pools);

}  // namespace game::content

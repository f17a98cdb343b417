#pragma once
// The zombies' projectiles: the insects' straight shot and the trail-less lobbed shell, both
// pooled, and the shell each boss fires ("Shots/boss_mug_shell", "Shots/boss_soldier_shell",
// "Shots/boss_frog_shell"), copied per shot; their speeds and blows are the designer's here.

#include <string>

#include "game/battle/BattlePools.h"
#include "game/foundation/Kinds.h"

namespace game {
class BattleTemplates;
}

namespace game::content {

void AddZombieShotTemplates(BattleTemplates& templates);
// Adds the pools of the zombies' pooled projectiles to the battle's pools.
void FillZombieShotPools(BattlePools& pools);
// The template of the shell a boss of that kind fires.
[[nodiscard]] std::string BossShellTemplate(Kinds::ZOMBIE boss);

}  // namespace game::content

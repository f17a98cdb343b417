#pragma once
// The player's side of the battle scene: the soldier with his guns, the defence line, the
// supports and their buttons, and everything they send at the zombies.

#include "game/battle/BattlePools.h"

namespace game {
class BattleContext;
class BattleHud;
class BattleTemplates;
class DesignerData;
}  // namespace game

namespace game::content {

void AddPlayerTemplates(BattleTemplates& templates, const DesignerData& data);
// Adds the player's pools to the pools' design.
void FillPlayerPools(BattlePools& pools);
// The home at the line, the soldier, and the player's buttons on the head-up display.
void BuildPlayerSide(BattleContext& battle, BattleHud& hud);

}  // namespace game::content

#pragma once
// The player's side of the battle scene: the soldier with his guns, the defence line, the
// supports and their buttons, and everything they send at the zombies.

#include "game/battle/BattlePools.h"

namespace game {
class DesignerData;
class BattleController;
}  // namespace game

namespace game::content {

void RegisterPlayerTemplates(const DesignerData& data);
// Adds the player's pools to the pool manager's design.
void FillPlayerPools(BattlePools& pools);
// The home at the line, the soldier, and the player's buttons on the head-up display.
void BuildPlayerSide(BattleController& controller);

}  // namespace game::content

#include "game/content/battle/PlayerSide.h"

#include "game/content/battle/DefenseTemplates.h"
#include "game/content/battle/PlayerHud.h"
#include "game/content/battle/ProjectileTemplates.h"
#include "game/content/battle/SoldierTemplates.h"

namespace game::content {

void AddPlayerTemplates(BattleTemplates& templates, const DesignerData& data) {
    AddSoldierTemplates(templates, data);
    AddProjectileTemplates(templates);
    AddDefenseTemplates(templates);
}

void FillPlayerPools(BattlePools& pools) {
    FillProjectilePools(pools);
}

void BuildPlayerSide(BattleContext& battle, BattleHud& hud) {
    BuildHome(battle);
    BuildSoldier(battle);
    BuildPlayerHud(battle, hud);
}

}  // namespace game::content

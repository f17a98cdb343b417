#include "game/content/battle/PlayerSide.h"

#include "game/battle/BattleController.h"
#include "game/content/battle/DefenseTemplates.h"
#include "game/content/battle/PlayerHud.h"
#include "game/content/battle/ProjectileTemplates.h"
#include "game/content/battle/SoldierTemplates.h"

namespace game::content {

void RegisterPlayerTemplates(const DesignerData& data) {
    RegisterSoldierTemplates(data);
    RegisterProjectileTemplates();
    RegisterDefenseTemplates();
}

void FillPlayerPools(BattlePools& pools) {
    FillProjectilePools(pools);
}

void BuildPlayerSide(BattleController& controller) {
    BuildHome();
    BuildPlayerHud(controller, BuildSoldier());
}

}  // namespace game::content

#include "game/content/battle/GameplayScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattlePools.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/effects/BattleEffects.h"
#include "game/battle/effects/CameraShake.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/BattleHud.h"
#include "game/content/battle/BattlefieldLayout.h"
#include "game/content/battle/BattlefieldTemplates.h"
#include "game/content/battle/EffectTemplates.h"
#include "game/content/battle/PlayerSide.h"
#include "game/content/battle/ZombieShotTemplates.h"
#include "game/content/battle/ZombieTemplates.h"

namespace game::content {

void GameplayScene::Register(const DesignerData& data) {
    RegisterZombieTemplates(data);
    RegisterEffectTemplates();
    RegisterZombieShotTemplates();
    RegisterBattlefieldTemplates(data);
    RegisterPlayerTemplates(data);
    engine::SceneManager::Register(kName, [] { Build(); });
}

void GameplayScene::Build() {
    engine::GameObject& camera = engine::CreateGameObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<CameraShake>();

    auto& pools = engine::CreateGameObject("TheObjectPoolingManager").AddComponent<BattlePools>();
    FillBattlePools(pools);
    FillZombieShotPools(pools);
    FillPlayerPools(pools);
    auto data = engine::Resources::Load<DesignerData>(DesignerData::kResourcePath);
    engine::CreateGameObject("TheZombieManager")
        .AddComponent<ZombieSpawner>(data ? data->zombies : std::vector<ZombieData>{});
    engine::CreateGameObject("TheEffectManager").AddComponent<BattleEffects>();

    BuildPlayerSide(BuildBattleHud());
}

}  // namespace game::content

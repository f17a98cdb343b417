#include "game/content/battle/GameplayScene.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/effects/BattleEffects.h"
#include "game/battle/effects/CameraShake.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/BattleHudLayout.h"
#include "game/content/battle/BattlefieldTemplates.h"
#include "game/content/battle/EffectTemplates.h"
#include "game/content/battle/PlayerSide.h"
#include "game/content/battle/ZombieShotTemplates.h"
#include "game/content/battle/ZombieTemplates.h"
#include "game/foundation/Vocabulary.h"
#include "game/services/GameServices.h"

namespace game::content {

std::shared_ptr<BattleTemplates> GameplayScene::Templates(const DesignerData& data) {
    auto templates = std::make_shared<BattleTemplates>();
    AddZombieTemplates(*templates, data);
    AddEffectTemplates(*templates);
    AddZombieShotTemplates(*templates);
    AddBattlefieldTemplates(*templates, data);
    AddPlayerTemplates(*templates, data);
    return templates;
}

void GameplayScene::Register(GameServices& services,
                             std::shared_ptr<const BattleTemplates> templates, Watcher watcher) {
    engine::SceneManager::Register(
        std::string(SceneName(vocab::SceneChanger::SCENE::Gameplay)),
        [services = engine::Ref<GameServices>(&services), templates = std::move(templates),
         watcher = std::move(watcher)] {
            if (!services) throw MissingService("managers of the run");
            BattleContext& battle = Build(*services, templates);
            if (watcher) watcher(battle);
        });
}

void GameplayScene::Register(GameServices& services, const DesignerData& data, Watcher watcher) {
    Register(services, Templates(data), std::move(watcher));
}

BattleContext& GameplayScene::Build(GameServices& services,
                                    const std::shared_ptr<const BattleTemplates>& templates) {
    std::shared_ptr<BattleContext> battle = BattleContext::Create(services, templates);
    engine::GameObject& camera = engine::CreateGameObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    battle->Join(camera.AddComponent<CameraShake>(*battle));

    auto& pools =
        engine::CreateGameObject("TheObjectPoolingManager").AddComponent<BattlePools>(*battle);
    battle->Join(pools);
    FillBattlePools(pools);
    FillZombieShotPools(pools);
    FillPlayerPools(pools);
    battle->Join(engine::CreateGameObject("TheZombieManager")
                     .AddComponent<ZombieSpawner>(*battle, services.design().zombies));
    engine::CreateGameObject("TheEffectManager").AddComponent<BattleEffects>(*battle);

    BuildPlayerSide(*battle, BuildBattleHud(*battle));
    battle->Seal();
    // Every part keeps the context from now on.
    return *battle;
}

}  // namespace game::content

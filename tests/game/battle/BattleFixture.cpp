#include "tests/game/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include "engine/backend/PngFile.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/StartTarget.h"
#include "game/battle/player/Soldier.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/EventHub.h"
#include "game/services/GameServices.h"

namespace game {

BattleFixture::BattleFixture(int level, E::DIFFICUFT difficulty,
                             testing_support::TestWorld::Options options)
    : GameFixture(options) {
    choice_.level = level;
    choice_.difficulty = difficulty;
    DesignerData::Register(Data());
    content::GameplayScene::Register(*Data());
    services().gameObject().AddComponent<ApplyBattleChoice>(manager(), choice_);
}

void BattleFixture::Begin() {
    ASSERT_TRUE(world.engine().LoadSceneNow(content::GameplayScene::kName));
    world.Step(2);
    ASSERT_TRUE(BattleController::Instance);
    ASSERT_TRUE(LevelDriver::Instance);
}

engine::Vec2 BattleFixture::startTarget() const {
    std::vector<StartTarget*> targets;
    LevelDriver::Instance->gameObject().GetComponentsInChildren(targets, true);
    return targets.empty() ? engine::Vec2{} : targets.front()->transform().position().xy();
}

float BattleFixture::gameTime() {
    return static_cast<float>(world.engine().clock().time());
}

void BattleFixture::Shot(engine::Vec2 at, int damage, float range, E::WEAPON weapon) {
    EventHub::PostBulletCompleted(weapon, at, range, damage);
}

void BattleFixture::Support(E::SUPPORT support, engine::Vec2 at) {
    EventHub::PostSupportCompleted(support, at);
}

Zombie& BattleFixture::Release(E::ZOMBIE kind, engine::Vec2 at, E::HAT_OF_ZOMBIE hat,
                               E::WEAPON_OF_ZOMBIE weapon, E::SHIELD_OF_ZOMBIE shield,
                               bool special) {
    Zombie* zombie = spawner().GetZombieInPool(kind);
    if (!zombie) {
        // A kind the level does not list: give it a pool of its own, as the level would.
        spawner().InitPool({spawner().GetZombie(kind)});
        zombie = spawner().GetZombieInPool(kind);
    }
    zombie->Init(at, special);
    zombie->ITEM_SYSTEM.SetItem(hat);
    zombie->ITEM_SYSTEM.SetItem(weapon);
    zombie->ITEM_SYSTEM.SetItem(shield);
    zombie->HEALTH = ZombieHealth(zombie);
    zombie->gameObject().SetActive(true);
    return *zombie;
}

void BattleFixture::HoldTheLine() {
    ASSERT_TRUE(Soldier::Instance);
    for (DefenseLine::Piece& unit : Soldier::Instance->DEFENSE_MANAGER.LIST_DEFENSE)
        unit.fDefenseValue = 1.0e9f;
}

const engine::Bitmap& BattleFixture::Capture(const std::string& file) {
    engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    world.Step();
    const engine::Bitmap& frame = *engine::RenderSystem::Current()->capture();
    std::string error;
    EXPECT_TRUE(engine::PngFile::Save(frame, file, &error)) << error;
    return frame;
}

std::vector<Zombie*> BattleFixture::Alive() {
    std::vector<Zombie*> alive;
    for (ZombieSpawner::KindPool& unit : spawner().LIST_POOL_OF_ZOMBIE) {
        for (const auto& zombie : unit.LIST) {
            if (zombie && zombie->ALIVE && zombie->gameObject().activeInHierarchy()) {
                alive.push_back(zombie.Get());
            }
        }
    }
    return alive;
}

}  // namespace game

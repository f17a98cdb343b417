/*
 * Stages a battle in a test world and drives it from outside. The constructor registers the
 * gameplay scene with a callback that notes the battle being built, and Begin loads that scene, so
 * Begin comes before context() and the helpers that go through it. Shots and supports are posted
 * as events rather than aimed at an object, while zombies are taken straight from the spawner's
 * pools. Capture, Alive and Shown read back what the battle then holds.
 */
#include "tests/game/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/PngFile.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/BattlePools.h"
#include "game/battle/StartTarget.h"
#include "game/battle/player/Soldier.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"

namespace game {

BattleFixture::BattleFixture(int level, E::DIFFICUFT difficulty,
                             testing_support::TestWorld::Options options)
    : GameFixture(options) {
    choice_.level = level;
    choice_.difficulty = difficulty;
    DesignerData::Register(Data());
    content::GameplayScene::Register(services(), *Data(),
                                     [this](BattleContext& battle) { Watch(battle); });
    services().gameObject().AddComponent<ApplyBattleChoice>(services().progress(), choice_);
}

void BattleFixture::UseTemplates(std::shared_ptr<const BattleTemplates> templates) {
    // Registers the scene again with the same Watch callback, since without it context() would not
    // find the battles built from these templates.
    content::GameplayScene::Register(services(), std::move(templates),
                                     [this](BattleContext& battle) { Watch(battle); });
}

void BattleFixture::Begin() {
    // A failed ASSERT leaves Begin but not the test that called it.
    ASSERT_TRUE(world.engine().LoadSceneNow(SceneName(vocab::SceneChanger::SCENE::Gameplay)));
    world.Step(2);
    ASSERT_FALSE(context_.expired());
    ASSERT_NE(context().level(), nullptr);
}

BattleContext& BattleFixture::context() {
    // The weak reference does not keep the battle alive, so a reference from here must not be held
    // across a scene change.
    std::shared_ptr<BattleContext> battle = context_.lock();
    if (!battle) throw std::logic_error("no battle has been built");
    return *battle;
}

engine::Vec2 BattleFixture::startTarget() {
    // Where it stands, or stood before it was hit.
    std::vector<StartTarget*> targets;
    level().gameObject().GetComponentsInChildren(targets, true);
    // A level without a target answers the origin, not a failure.
    return targets.empty() ? engine::Vec2{} : targets.front()->transform().position().xy();
}

float BattleFixture::gameTime() {
    return static_cast<float>(world.engine().clock().time());
}

void BattleFixture::Shot(engine::Vec2 at, int damage, float range, E::WEAPON weapon) {
    // The event takes range before damage, the reverse of this helper; both are numbers, so a swap
    // would still compile.
    EventHub::PostBulletCompleted(weapon, at, range, damage);
}

void BattleFixture::Support(E::SUPPORT support, engine::Vec2 at) {
    EventHub::PostSupportCompleted(support, at);
}

Zombie& BattleFixture::Release(E::ZOMBIE kind, engine::Vec2 at, E::HAT_OF_ZOMBIE hat,
                               E::WEAPON_OF_ZOMBIE weapon, E::SHIELD_OF_ZOMBIE shield,
                               bool special) {
    Zombie* zombie = spawner().TakeZombie(kind);
    if (!zombie) {
        // A kind the level does not list: give it a pool of its own, as the level would.
        spawner().FillPools({spawner().Record(kind)});
        zombie = spawner().TakeZombie(kind);
    }
    zombie->Release(at, special);
    zombie->Equip({hat, weapon, shield});
    return *zombie;
}

void BattleFixture::HoldTheLine() {
    // Floats near 1e9 lie 64 apart, so taking a blow of 12 or 15 from one leaves it unchanged.
    for (DefenseLine::Piece& piece : context().soldier().line().pieces())
        piece.hp = 1.0e9f;
}

const engine::Bitmap& BattleFixture::Capture(const std::string& file) {
    // The capture is asked for before the step, because the step draws the frame. A test comparing
    // two frames copies the first.
    engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    world.Step();
    const engine::Bitmap& frame = *engine::RenderSystem::Current()->capture();
    std::string error;
    EXPECT_TRUE(engine::PngFile::Save(frame, file, &error)) << error;
    return frame;
}

std::vector<Zombie*> BattleFixture::Alive() {
    std::vector<Zombie*> alive;
    for (const ZombieSpawner::KindPool& pool : spawner().pools()) {
        for (const auto& zombie : pool.zombies()) {
            if (zombie && zombie->alive() && zombie->gameObject().activeInHierarchy()) {
                alive.push_back(zombie.Get());
            }
        }
    }
    return alive;
}

std::vector<engine::GameObject*> BattleFixture::Shown(E::POOLING_OBJECT kind) {
    std::vector<engine::GameObject*> shown;
    const BattlePools::Pool* pool = pools().PoolOf(kind);
    // A kind without a pool reads the same as one with nothing shown.
    if (!pool) return shown;
    for (const auto& copy : pool->copies()) {
        if (copy && copy->activeInHierarchy()) shown.push_back(copy.Get());
    }
    return shown;
}

}  // namespace game

// The battle's pools: ten zombies of each kind of the level made ahead, a pool that grows by one
// when every zombie of it is out and never shrinks, a zombie handed out again as soon as it has
// died, and the pools of effects and shots, which hand out a hidden copy until it is shown.

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "game/battle/BattlePools.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;
using POOL = E::POOLING_OBJECT;

TEST(Pools, AZombiePoolGrowsByOneWhenAllAreOutAndHandsTheDeadOutAgain) {
    BattleFixture battle;  // level 1: zombie_1 alone
    battle.Begin();
    ASSERT_EQ(battle.spawner().pools().size(), 1u);
    const ZombieSpawner::KindPool& pool = battle.spawner().pools().front();
    EXPECT_EQ(pool.kind(), E::ZOMBIE::zombie_1);
    ASSERT_EQ(pool.size(), 10);
    ASSERT_EQ(pool.zombies().size(), 10u);
    for (const auto& zombie : pool.zombies()) {
        EXPECT_FALSE(zombie->gameObject().activeSelf()) << "made hidden";
        EXPECT_EQ(zombie->transform().position().xy(), (engine::Vec2{100.0f, 100.0f}));
    }

    std::vector<Zombie*> out;
    for (int i = 0; i < 11; ++i)
        out.push_back(&battle.Release(E::ZOMBIE::zombie_1, {6.0f, -3.0f + 0.5f * i}));
    EXPECT_EQ(pool.size(), 11) << "the eleventh alive at once";
    EXPECT_EQ(pool.zombies().size(), 11u);

    Zombie* dead = out[4];
    dead->health().ReduceHp(100000.0f);
    EXPECT_FALSE(dead->gameObject().activeSelf());
    EXPECT_EQ(dead->transform().position().xy(), (engine::Vec2{100.0f, 100.0f}))
        << "parked as it dies";
    EXPECT_EQ(&battle.Release(E::ZOMBIE::zombie_1, {6.0f, 2.0f}), dead)
        << "the next release of its kind takes it, its blood still showing";
    EXPECT_EQ(pool.size(), 11);

    for (Zombie* zombie : battle.Alive())
        zombie->health().ReduceHp(100000.0f);
    for (int i = 0; i < 11; ++i)
        battle.Release(E::ZOMBIE::zombie_1, {6.0f, -3.0f + 0.5f * i});
    EXPECT_EQ(pool.size(), 11) << "it stays at eleven";
    EXPECT_EQ(battle.spawner().TakeZombie(E::ZOMBIE::boss_mug), nullptr)
        << "no pool of a kind the level does not have";
}

TEST(Pools, AnObjectPoolHandsOutAHiddenCopyUntilItIsShownAndGrowsByOneWhenEmpty) {
    BattleFixture battle;
    battle.Begin();
    BattlePools& pools = battle.pools();
    const BattlePools::Pool* pool = pools.PoolOf(POOL::freeze_range);
    ASSERT_NE(pool, nullptr);
    const auto made = static_cast<int>(pool->copies().size());
    ASSERT_GT(made, 0);

    engine::GameObject* first = pools.Take(POOL::freeze_range);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pools.Take(POOL::freeze_range), first)
        << "asked twice without showing it: the same copy";

    std::vector<engine::GameObject*> shown;
    for (int i = 0; i < made + 2; ++i) {
        engine::GameObject* copy = pools.Take(POOL::freeze_range);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->activeSelf()) << "always handed out hidden";
        for (engine::GameObject* taken : shown)
            EXPECT_NE(copy, taken) << "a shown copy is taken";
        copy->SetActive(true);
        shown.push_back(copy);
    }
    EXPECT_EQ(pool->copies().size(), static_cast<std::size_t>(made + 2))
        << "one more copy per request when all are out";

    shown[1]->SetActive(false);  // hidden by whoever: it is the pool's again
    EXPECT_EQ(pools.Take(POOL::freeze_range), shown[1]);
    EXPECT_EQ(pool->copies().size(), static_cast<std::size_t>(made + 2));
}

TEST(Pools, TheBattleRunsAtMostSixtyFramesASecond) {
    BattleFixture battle;  // a new engine's clock runs as fast as the display allows
    battle.Begin();
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

}  // namespace
}  // namespace game

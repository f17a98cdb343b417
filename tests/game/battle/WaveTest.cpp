// The level and its waves: how waves are composed, when their zombies come, how the start
// target starts the level, where the boss joins, and how a battle ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/Wave.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleRules::GAME_STATUS;

// Notes the game time of every release.
struct Births : engine::Component {
    void OnEnable() override { EventHub::OnZombieBorn.Subscribe(this, &Births::Born); }
    void OnDisable() override { EventHub::OnZombieBorn.Unsubscribe(this, &Births::Born); }
    void Born(Zombie& zombie) {
        at.push_back(static_cast<float>(engine::Time::time()));
        boss.push_back(zombie.record().bIsBoss);
    }
    std::vector<float> at;
    std::vector<bool> boss;
};

// The special share of a level's record, set for as long as it lives (the record is the
// designers', shared by every test).
struct SpecialShare {
    SpecialShare(const LevelData& level, float share)
        : record(const_cast<LevelData&>(level)), designed(level.iConfigSpecialStatus) {
        record.iConfigSpecialStatus = share;
    }
    ~SpecialShare() { record.iConfigSpecialStatus = designed; }
    SpecialShare(const SpecialShare&) = delete;
    SpecialShare& operator=(const SpecialShare&) = delete;

    LevelData& record;
    float designed;
};

// Called after Begin and before the start target is hit, so that the first release is not missed.
Births& WatchBirths() {
    return engine::CreateGameObject("births").AddComponent<Births>();
}

// Every pooled zombie on the field takes a blow that kills it (and only it: a landing at the
// spawn point could also reach a boss coming on there).
void KillTheField(BattleFixture& battle) {
    for (Zombie* zombie : battle.Alive())
        zombie->health().ReduceHp(100000.0f);
}

TEST(Waves, GroupsGrowByOneAWaveAndShrinkToFivesFromTheSixth) {
    GameFixture game;
    const LevelData& level = *GameFixture::Data()->Level(45);
    std::vector<ZombieData*> kinds;
    for (ZombieData& record : GameFixture::Data()->zombies) {
        if (!record.bIsBoss && level.GetZombie(record.eZombie)) kinds.push_back(&record);
    }
    struct Case {
        int index;
        int groups;
        int size;
    };
    for (Case c : {Case{0, 1, 10}, Case{4, 5, 10}, Case{5, 6, 5}, Case{9, 10, 5}}) {
        Wave wave;
        wave.Compose(c.index, kinds, level);
        ASSERT_EQ(wave.groups().size(), static_cast<std::size_t>(c.groups))
            << "wave index " << c.index;
        for (const WaveGroup& group : wave.groups()) {
            EXPECT_EQ(group.count, c.size);
            ASSERT_NE(group.entry, nullptr) << "every kind has its level entry";
        }
        EXPECT_EQ(wave.zombieCount(), c.groups * c.size);
    }
}

TEST(Waves, ALevelCountsItsZombiesOverAllWaves) {
    BattleFixture battle(45);  // seven waves
    battle.Begin();
    EXPECT_EQ(battle.level().waves().size(), 7u);
    EXPECT_EQ(battle.level().zombiesInLevel(), 10 + 20 + 30 + 40 + 50 + 30 + 35);
    for (const Wave& wave : battle.level().waves()) {
        for (const WaveGroup& group : wave.groups())
            EXPECT_FALSE(group.record->bIsBoss) << "bosses never come in groups";
    }
}

TEST(Waves, NothingComesBeforeTheStartTargetIsHit) {
    BattleFixture battle;
    battle.Begin();
    Births& births = WatchBirths();
    battle.world.StepSeconds(20.0);
    EXPECT_TRUE(births.at.empty());
    EXPECT_EQ(battle.level().wave(), -1);
    EXPECT_EQ(battle.widgets().wave->text(), "WAVE: 0/2");
}

TEST(Waves, TheStartTargetAnswersCloseShotsAGrenadeNearItAndABigBombAnywhere) {
    struct Case {
        const char* what;
        bool support;
        E::SUPPORT kind;
        float away;  // from the target, to the left
        bool starts;
    };
    const Case cases[] = {
        {"a shot 2.0 away", false, E::SUPPORT::grenade, 2.0f, true},
        {"a shot 2.01 away", false, E::SUPPORT::grenade, 2.01f, false},
        {"a grenade 4.0 away", true, E::SUPPORT::grenade, 4.0f, true},
        {"a grenade 4.01 away", true, E::SUPPORT::grenade, 4.01f, false},
        {"a big bomb 9 away", true, E::SUPPORT::big_bomb, 9.0f, true},
        {"a freeze on it", true, E::SUPPORT::freeze, 0.0f, false},
        {"poison on it", true, E::SUPPORT::poison, 0.0f, false},
    };
    for (const Case& c : cases) {
        BattleFixture battle;
        battle.Begin();
        engine::Vec2 at = battle.startTarget() - engine::Vec2{c.away, 0.0f};
        if (c.support) {
            BattleFixture::Support(c.kind, at);
        } else {
            BattleFixture::Shot(at);
        }
        battle.world.StepSeconds(0.6);
        EXPECT_EQ(battle.level().wave(), c.starts ? 0 : -1) << c.what;
        EXPECT_EQ(battle.widgets().wave->text(), c.starts ? "WAVE: 1/2" : "WAVE: 0/2") << c.what;
    }
}

TEST(Waves, TheLevelsSpecialShareMakesReleasesLargeAndFastWithoutTheRandomPace) {
    struct Case {
        float share;  // the level's iConfigSpecialStatus
        bool special;
    };
    for (Case c : {Case{99.0f, true}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.share);
        BattleFixture battle;
        battle.Begin();
        // The level record as the designers might write it, for this battle only.
        SpecialShare share(battle.level().record(), c.share);
        battle.ShootStartTarget();
        battle.world.StepSeconds(11.0);  // the first wave's ten are out
        std::vector<Zombie*> released = battle.Alive();
        ASSERT_EQ(released.size(), 10u);
        for (Zombie* zombie : released) {
            float speed = zombie->record().GetSpeed();
            EXPECT_EQ(zombie->special(), c.special);
            EXPECT_FLOAT_EQ(zombie->transform().localScale().x, c.special ? 1.5f : 1.0f);
            EXPECT_FLOAT_EQ(zombie->animator->speed(), c.special ? 2.5f : 1.0f);
            if (c.special) {
                EXPECT_FLOAT_EQ(zombie->speed(), speed * 4.0f);
            } else {
                EXPECT_GE(zombie->speed(), speed * 0.5f);
                EXPECT_LE(zombie->speed(), speed * 1.5f);
            }
        }
    }
}

TEST(Waves, ZombiesComeOneASecondWithTwoSecondsBetweenGroupsAndTheLastDeathEndsTheLevel) {
    BattleFixture battle;  // level 1: a wave of one group of 10, then one of two groups
    battle.Begin();
    Births& births = WatchBirths();
    float hit = battle.gameTime();
    battle.ShootStartTarget();
    battle.world.StepSeconds(0.45);
    EXPECT_EQ(battle.level().wave(), -1);
    battle.world.StepSeconds(0.1);
    EXPECT_EQ(battle.level().wave(), 0) << "the wave begins half a second after the hit";

    while (battle.rules().status() == GAME_STATUS::playing && battle.gameTime() < 120.0f) {
        KillTheField(battle);
        battle.world.Step();
    }
    ASSERT_EQ(births.at.size(), 30u);
    EXPECT_NEAR(births.at[0] - hit, 1.5f, 1.5f / 60.0f);
    const float step = 1.0f / 60.0f + 1e-4f;
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_NEAR(births.at[i] - births.at[i - 1], 1.0f, step) << "release " << i;
    EXPECT_NEAR(births.at[11] - births.at[10], 1.0f, step);
    EXPECT_NEAR(births.at[20] - births.at[19], 2.0f, step) << "a group's pause and the next's";

    EXPECT_EQ(battle.rules().status(), GAME_STATUS::victory);
    EXPECT_EQ(battle.world.log().Count("VICTORY"), 1u);
    EXPECT_EQ(battle.widgets().waveProgress->value(), 1.0f);
}

TEST(Waves, AKindWithoutATemplateCountsAsComeAndGoneSoItsWavesEndAndTheLevelIsWon) {
    BattleFixture battle;  // level 1: two waves of zombies of its kinds
    // The templates of the zombies kept under other paths than their records name: the
    // spawner finds none for any kind of the level.
    DesignerData moved = *BattleFixture::Data();
    for (ZombieData& record : moved.zombies)
        record.objPrefab += "-moved";
    battle.UseTemplates(content::GameplayScene::Templates(moved));
    battle.Begin();
    Births& births = WatchBirths();
    battle.ShootStartTarget();
    while (battle.rules().status() == GAME_STATUS::playing && battle.gameTime() < 120.0f)
        battle.world.Step();

    EXPECT_TRUE(births.at.empty());
    EXPECT_EQ(battle.level().wave(), battle.level().totalWaves());
    EXPECT_EQ(battle.rules().status(), GAME_STATUS::victory);
}

TEST(Waves, TheBossJoinsTheFirstGroupOfTheLastWaveAndMustDieForTheLevelToEnd) {
    BattleFixture battle(5);  // three waves, boss_mug
    battle.Begin();
    battle.HoldTheLine();  // the boss may stand at it for the rest of the wave
    Births& births = WatchBirths();
    battle.ShootStartTarget();
    Zombie* boss = nullptr;
    auto lookForTheBoss = [&] {
        if (engine::GameObject* found = engine::GameObject::Find("boss_mug")) {
            boss = found->GetComponent<Zombie>();
        }
    };
    while (battle.level().wave() < 2 && battle.gameTime() < 200.0f) {
        KillTheField(battle);
        battle.world.Step();
        lookForTheBoss();
    }
    EXPECT_EQ(boss, nullptr) << "no boss before the last wave";
    const Wave& last = battle.level().waves()[2];
    std::size_t before = births.at.size();
    while (!boss && battle.gameTime() < 300.0f) {
        battle.world.Step();
        lookForTheBoss();
    }
    ASSERT_NE(boss, nullptr);
    ASSERT_GT(births.boss.size(), before + 3);
    for (std::size_t i = before; i < births.boss.size(); ++i)
        EXPECT_EQ(births.boss[i], i == before + 2) << "the boss comes with the third zombie";
    EXPECT_EQ(battle.spawner().zombiesLeftInWave(), last.zombieCount() + 1);
    EXPECT_TRUE(battle.widgets().bossBar->activeSelf());

    // Every zombie of the wave dies; the boss still stands, so the level goes on.
    for (float end = battle.gameTime() + 60.0f; battle.gameTime() < end;) {
        KillTheField(battle);
        battle.world.Step();
    }
    EXPECT_EQ(battle.spawner().zombiesLeftInWave(), 1);
    EXPECT_EQ(battle.rules().status(), GAME_STATUS::playing);

    BattleFixture::Shot(boss->CenterPosition(), 100000);
    EXPECT_FALSE(boss->alive());
    battle.world.StepSeconds(2.9);
    EXPECT_TRUE(boss->gameObject().activeSelf()) << "a boss lies three seconds before it goes";
    EXPECT_EQ(battle.spawner().zombiesLeftInWave(), 1);
    battle.world.StepSeconds(0.7);
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_FALSE(battle.widgets().bossBar->activeSelf());
    EXPECT_EQ(battle.rules().status(), GAME_STATUS::victory);
}

}  // namespace
}  // namespace game

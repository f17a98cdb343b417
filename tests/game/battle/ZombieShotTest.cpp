// The zombies' projectiles one by one: where each flies and bursts, the blow it deals the line
// (once, even if it were stepped again in the frame in which it bursts), the explosion, smoke
// and sound it leaves, and what becomes of it afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "game/battle/BattlePools.h"
#include "game/battle/Bezier.h"
#include "game/battle/zombies/shots/FrogBossShot.h"
#include "game/battle/zombies/shots/LobbedZombieShot.h"
#include "game/battle/zombies/shots/SoldierBossShot.h"
#include "game/battle/zombies/shots/ZombieShot.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/LineBlows.h"

namespace game {
namespace {

using E = Kinds;
using POOL = E::POOLING_OBJECT;

// Counts over the whole play log, which is emptied once in the fixture's constructor. A test with
// several cases therefore notes the count before a case and compares the difference.
int Bangs() {
    int count = 0;
    for (const engine::PlayRecord& play : engine::Audio::Plays())
        count += play.clip == "sfx_explosion_grenade" ? 1 : 0;
    return count;
}

// gtest builds a new fixture for each test, so a battle and its records are not carried from one
// test to the next. The order in the constructor matters: the battle begins, then the listener is
// attached, and the sound log is cleared last so that sounds of the start are not counted.
struct ZombieShotTest : ::testing::Test {
    ZombieShotTest() {
        battle.Begin();
        line = &LineBlows::Listen();
        engine::Audio::ClearPlays();
    }
    engine::GameObject& Copy(const std::string& path, engine::Vec2 at) {
        return battle.context().Instantiate(path, engine::Vec3(at, 0.0f));
    }
    // Pooled objects of that kind now shown.
    int Shown(POOL kind) { return static_cast<int>(battle.Shown(kind).size()); }
    // Where the one explosion now shown stands.
    engine::Vec2 ExplosionAt() {
        std::vector<engine::GameObject*> shown = battle.Shown(POOL::main_exploison);
        // With no explosion shown, a point far outside the field is returned, so the position
        // checks fail plainly instead of reading the front of an empty vector.
        return shown.empty() ? engine::Vec2{100.0f, 100.0f}
                             : shown.front()->transform().position().xy();
    }

    BattleFixture battle;
    LineBlows* line = nullptr;
};

TEST_F(ZombieShotTest, TheGeneralsShellFliesLevelToTheLineTrailingSmokeAndBurstsThere) {
    const engine::Vec2 muzzle{4.0f, -1.5f};
    // Held by Ref because a spent shell is removed: the Ref then tests false, which both the loop
    // and the last check rely on, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> shell = &Copy("Shots/boss_soldier_shell", muzzle);
    battle.world.Step();
    // Read after the first step, by which time the shell has its target. Its x may lie anywhere in
    // a range, but its y must equal the muzzle's, which is what makes the flight level.
    const engine::Vec2 aim = shell->GetComponent<SoldierBossShot>()->target();
    EXPECT_GE(aim.x, -8.5f);
    EXPECT_LE(aim.x, -6.5f);
    EXPECT_FLOAT_EQ(aim.y, muzzle.y);
    int mostSmoke = 0;
    while (shell && line->blows.empty()) {
        EXPECT_FLOAT_EQ(shell->transform().position().y, muzzle.y);
        battle.world.Step();
        // The peak is kept because puffs come and go during the flight, and the number shown when
        // the shell bursts may be smaller.
        mostSmoke = std::max(mostSmoke, Shown(POOL::smock_of_bazoka));
    }
    ASSERT_EQ(line->blows.size(), 1u);
    EXPECT_FLOAT_EQ(line->blows[0].damage, 35.0f);
    EXPECT_GT(mostSmoke, 3) << "a trail of puffs";
    EXPECT_EQ(Shown(POOL::main_exploison), 1);
    EXPECT_EQ(Bangs(), 1);
    EXPECT_FALSE(shell) << "a spent shell is gone";
}

TEST_F(ZombieShotTest, ArcingShellsBurstAtNinetyFivePercentOfTheirArcShortOfTheirAim) {
    struct Case {
        const char* path;
        float blow;
        bool smokes;
        bool pooled;
    };
    const Case cases[] = {
        {"Shots/boss_frog_shell", 15.0f, true, false},
        {"Shots/boss_mug_shell", 12.0f, false, false},
        {"Shots/bullet_bezier_of_zombie", 10.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        line->blows.clear();
        const int bangs = Bangs();
        const engine::Vec2 muzzle{5.0f, -2.0f};
        // The insects' lobbed shot comes from its pool and is placed and shown by hand below,
        // while the bosses' shells are copies of templates already placed at the muzzle.
        engine::GameObject* made =
            c.pooled ? battle.pools().Take(POOL::bullet_bezier_of_zombie) : &Copy(c.path, muzzle);
        ASSERT_NE(made, nullptr);
        engine::Ref<engine::GameObject> shell = made;
        if (c.pooled) {
            // Moved before it is shown, so that it starts from the muzzle and not from where the
            // pool kept it.
            shell->transform().SetPosition(engine::Vec3(muzzle, 0.0f));
            shell->SetActive(true);
        }
        battle.world.Step();
        // The frog's shell has a component of its own and the other two share LobbedZombieShot, so
        // the one that is present is asked for the target.
        auto aim = [&] {
            if (auto* frog = shell->GetComponent<FrogBossShot>()) return frog->target();
            return shell->GetComponent<LobbedZombieShot>()->target();
        }();
        EXPECT_GE(aim.x, -8.5f);
        EXPECT_LE(aim.x, -6.6f);
        EXPECT_GE(aim.y, -1.0f);
        EXPECT_LE(aim.y, 4.0f);
        // Starts at 1 because the step taken before the target was read already belongs to the
        // flight.
        int frames = 1, mostSmoke = 0;
        float top = muzzle.y;
        engine::Vec2 last = muzzle;
        // The limit of 120 frames is about twice the 57 expected; a shell that does not burst ends
        // the loop and fails the ASSERT on the blows.
        while (line->blows.empty() && frames < 120) {
            // The position is read before the step, since the step in which a copy bursts also
            // removes it.
            last = shell->transform().position().xy();
            top = std::max(top, last.y);
            battle.world.Step();
            ++frames;
            mostSmoke = std::max(mostSmoke, Shown(POOL::smock_of_bazoka));
        }
        ASSERT_EQ(line->blows.size(), 1u);
        EXPECT_FLOAT_EQ(line->blows[0].damage, c.blow);
        EXPECT_NEAR(frames, 57, 1) << "0.95 s of arc";
        // Half the arc's height over the middle of its ends, at half way.
        EXPECT_GT(top, (muzzle.y + aim.y) / 2.0f + 2.4f) << "lobbed high";
        ASSERT_EQ(Shown(POOL::main_exploison), 1);
        engine::Vec2 burst = ExplosionAt();
        // The whole arc takes one second, so frames / 60 is the fraction flown: 57 frames give
        // 0.95.
        engine::Vec2 onArc = Bezier::Point(muzzle, aim, 5.0f, static_cast<float>(frames) / 60.0f);
        EXPECT_NEAR(burst.x, onArc.x, 0.02f);
        EXPECT_NEAR(burst.y, onArc.y, 0.02f);
        EXPECT_GT(burst.x, aim.x + 0.05f) << "short of the aim";
        EXPECT_EQ(c.smokes, mostSmoke > 0);
        EXPECT_EQ(Bangs() - bangs, 1);
        if (c.pooled) {
            ASSERT_TRUE(shell);
            EXPECT_FALSE(shell->activeSelf()) << "back in its pool";
            EXPECT_EQ(shell->transform().position(), BattlePools::kParking);
        } else {
            EXPECT_FALSE(shell) << "a copy made for one shot is removed once spent";
        }
        // Without this wait the next case would still find this one's explosion shown and fail its
        // check for exactly one, and leftover smoke could be taken for its own.
        battle.world.StepSeconds(1.0);  // the explosions fade
    }
}

TEST_F(ZombieShotTest, AShellSteppedAgainInTheFrameItBurstsDealsNoSecondBlow) {
    // Each shell's own step.
    struct Case {
        const char* path;
        // The shells' classes differ, so each case finds its own and returns it as a Component,
        // whose Update the test can call directly.
        std::function<engine::Component*(engine::GameObject&)> stepOf;
    };
    const Case cases[] = {
        {"Shots/boss_soldier_shell",
         [](engine::GameObject& go) -> engine::Component* {
             return go.GetComponent<SoldierBossShot>();
         }},
        {"Shots/boss_frog_shell",
         [](engine::GameObject& go) -> engine::Component* {
             return go.GetComponent<FrogBossShot>();
         }},
        {"Shots/boss_mug_shell",
         [](engine::GameObject& go) -> engine::Component* {
             return go.GetComponent<LobbedZombieShot>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        line->blows.clear();
        engine::GameObject& shell = Copy(c.path, {3.0f, 0.0f});
        // One ordinary step lets the shell start before it is driven by hand.
        battle.world.Step();
        engine::Component* step = c.stepOf(shell);
        const int explosions = Shown(POOL::main_exploison);
        // Stepped by hand, all within one frame, until it bursts, and once more, as anything
        // that reached it again before it goes would.
        for (int n = 0; n < 2000 && line->blows.empty(); ++n)
            step->Update();
        ASSERT_EQ(line->blows.size(), 1u);
        // The shell is still read and stepped after its burst through a plain reference, which
        // works because its removal waits for the world to step; nothing may touch it after that.
        const engine::Vec3 burstAt = shell.transform().position();
        step->Update();
        EXPECT_EQ(shell.transform().position(), burstAt) << "not moved again";
        EXPECT_EQ(line->blows.size(), 1u);
        EXPECT_EQ(Shown(POOL::main_exploison), explosions + 1);
        // A regular step is added so that the engine's own pass over the shell is covered as well
        // as the call by hand.
        battle.world.Step();
        EXPECT_EQ(line->blows.size(), 1u);
        battle.world.StepSeconds(1.0);
    }
}

TEST_F(ZombieShotTest, TheInsectsShotBurstsOnceWhereItAimedThenWaitsParkedForTheNext) {
    engine::GameObject* taken = battle.pools().Take(POOL::bullet_of_zombie);
    ASSERT_NE(taken, nullptr);
    engine::Ref<engine::GameObject> shot = taken;
    auto& bullet = *shot->GetComponent<ZombieShot>();
    shot->transform().SetPosition({2.0f, 1.0f, 0.0f});
    // The shot is placed and aimed before it is shown, and the size given here is already on its
    // transform when it appears, without a step.
    bullet.Aim(E::ZOMBIE::muoi, 5.0f, {-6.0f, 1.0f}, {1.2f, 1.2f}, nullptr);
    shot->SetActive(true);
    EXPECT_EQ(shot->transform().localScale(), (engine::Vec2{1.2f, 1.2f}));

    const float speed = bullet.speed();
    int frames = 0;
    while (shot->activeSelf() && frames < 600) {
        battle.world.Step();
        ++frames;
    }
    // From x 2 to x -6 is 8 units, so at a speed of 4, for example, it would take 2 seconds or 120
    // frames; two frames either way are allowed.
    EXPECT_NEAR(frames / 60.0f, 8.0f / speed, 2.0f / 60.0f) << "8 units at its speed";
    ASSERT_EQ(line->bursts.size(), 1u);
    EXPECT_EQ(line->bursts[0].kind, E::ZOMBIE::muoi);
    // The match is exact: the burst is reported at the point aimed at, not at wherever the last
    // frame's movement would have carried the shot.
    EXPECT_EQ(line->bursts[0].point, (engine::Vec2{-6.0f, 1.0f}));
    EXPECT_EQ(line->bursts[0].blowsBefore, 0u) << "the burst, then the blow";
    ASSERT_EQ(line->blows.size(), 1u);
    EXPECT_FLOAT_EQ(line->blows[0].damage, 5.0f);
    EXPECT_EQ(shot->transform().position(), BattlePools::kParking);
    battle.world.StepSeconds(1.0);
    // A second spent parked must add no blow, or a waiting shot would go on hurting the line.
    EXPECT_EQ(line->blows.size(), 1u);
    // Taking from the pool again must give this very object, which shows that it was handed back
    // and not merely hidden.
    EXPECT_EQ(battle.pools().Take(POOL::bullet_of_zombie), shot.Get()) << "free again";
}

}  // namespace
}  // namespace game

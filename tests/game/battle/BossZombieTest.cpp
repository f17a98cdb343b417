// The bosses over many seeded battles: where they walk and stop, the volley each fires at a
// stop with its timing, sound and blows, what a freeze does to a stop, and the boss bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/LineBlows.h"

namespace game {
namespace {

using E = Kinds;
using Status = BossZombie::Status;
// One step of the world; the tolerances below are counted in these.
constexpr float kFrame = 1.0f / 60.0f;

testing_support::TestWorld::Options Seeded(std::uint32_t seed) {
    testing_support::TestWorld::Options options;
    options.seed = seed;
    return options;
}

// A boss-level battle already begun. The start target is left unshot, so no wave is called and the
// bosses a test makes have the field to themselves.
struct BossBattle {
    explicit BossBattle(std::uint32_t seed = 5) : battle(5, E::DIFFICUFT::easy, Seeded(seed)) {
        battle.Begin();
    }
    float Now() { return battle.gameTime(); }
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        // The condition is asked before each step, so one already true costs no frame, and once
        // more after the last, so a change on the final frame still counts. A limit of 3 s allows
        // 180 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i)
            battle.world.Step();
        return done();
    }
    // Steps to the boss's next stop; the moment it stopped.
    float NextStop(BossZombie& boss) {
        // First waits out a stop already under way, so that the next wait finds a new one; a boss
        // that is walking passes straight through. The result is ignored because the second wait
        // does the checking.
        StepUntil([&] { return boss.stage() == Status::walk; }, 30.0f);
        EXPECT_TRUE(StepUntil([&] { return boss.stage() != Status::walk; }, 120.0f));
        return Now();
    }

    BattleFixture battle;
};

// Counts plays strictly later than `after`, so a caller who wants the present frame's sound must
// pass a slightly earlier time.
int Heard(const std::string& clip, double after) {
    int count = 0;
    for (const engine::PlayRecord& play : engine::Audio::Plays())
        count += play.clip == clip && play.time > after ? 1 : 0;
    return count;
}

TEST(BossZombieTest, WalksOnlyBetweenPointsOfItsRangesAndStandsStillAtEachStop) {
    int stops = 0;
    float lowX = 100, highX = -100, lowY = 100, highY = -100;
    // Five seeds with three bosses, 150 s of battle each, give enough random points to judge the
    // ranges by.
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        BossBattle b(seed);
        std::vector<BossZombie*> bosses = {
            &MakeBoss(b.battle.context(), E::ZOMBIE::boss_mug, {10.0f, -1.0f}),
            &MakeBoss(b.battle.context(), E::ZOMBIE::boss_soldier, {10.0f, -3.0f}),
            &MakeBoss(b.battle.context(), E::ZOMBIE::boss_frog, {10.0f, 0.0f})};
        // Just stoppedAt is sized here; target is filled by the loop below. Until a boss's first
        // stop its stoppedAt is a default position, so the boss must be walking from the start.
        std::vector<engine::Vec3> target, stoppedAt(bosses.size());
        for (BossZombie* boss : bosses)
            target.push_back(boss->target());
        for (int frame = 0; frame < 60 * 150; ++frame) {
            b.battle.world.Step();
            for (std::size_t i = 0; i < bosses.size(); ++i) {
                BossZombie& boss = *bosses[i];
                engine::Vec3 at = boss.transform().position();
                ASSERT_FLOAT_EQ(at.z, at.y);
                // A boss has two states: status() is the one shared with other zombies and stays
                // at moving, while stage() goes through the walk, the stop and the attack.
                ASSERT_EQ(boss.status(), E::ZOMBIE_STATUS::moving) << "its own walk is apart";
                // A new target is the sign of a stop, since the boss picks its next point in the
                // frame it arrives. The old target, still kept here, tells where it should be
                // standing.
                if (boss.target() != target[i]) {
                    // It stopped where it was going, and picked its next point.
                    ASSERT_NEAR(at.x, target[i].x, 1e-4f);
                    ASSERT_NEAR(at.y, target[i].y, 1e-4f);
                    ASSERT_EQ(boss.stage(), Status::idie);
                    target[i] = boss.target();
                    stoppedAt[i] = at;
                    ++stops;
                    // The bounds apply to the points picked, not to the place of release, which at
                    // x = 10 lies outside them.
                    ASSERT_GE(target[i].x, 3.0f);
                    ASSERT_LE(target[i].x, 8.0f);
                    ASSERT_GE(target[i].y, -4.0f);
                    ASSERT_LE(target[i].y, 0.0f);
                    lowX = std::min(lowX, target[i].x);
                    highX = std::max(highX, target[i].x);
                    lowY = std::min(lowY, target[i].y);
                    highY = std::max(highY, target[i].y);
                }
                if (boss.stage() != Status::walk) {
                    ASSERT_EQ(at, stoppedAt[i]) << "a boss stands still while it stops";
                }
            }
        }
    }
    // The bounds alone would pass for a boss that hardly moved. These ask for many stops and for
    // points near both ends: within 1 of the x limits 3 and 8, and within 0.8 of the y limits -4
    // and 0.
    EXPECT_GT(stops, 40);
    EXPECT_LT(lowX, 4.0f);
    EXPECT_GT(highX, 7.0f);
    EXPECT_LT(lowY, -3.2f);
    EXPECT_GT(highY, -0.8f);
}

TEST(BossZombieTest, FiresItsOwnVolleyAtEveryStopAndHurtsTheLineOncePerShell) {
    struct Case {
        E::ZOMBIE kind;
        int shells;
        const char* sound;
        float blow;
        bool arcs;  // the arcing shells burst 0.95 s after they leave
    };
    const Case cases[] = {
        {E::ZOMBIE::boss_mug, 2, "sfx_zom_bullet_explosion", 12.0f, true},
        {E::ZOMBIE::boss_soldier, 1, "sfx_boss_shot_fire", 35.0f, false},
        {E::ZOMBIE::boss_frog, 3, "sfx_boss_shot_stone", 15.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        BossBattle b;
        LineBlows& line = LineBlows::Listen();
        BossZombie& boss = MakeBoss(b.battle.context(), c.kind, {9.0f, -2.0f});
        for (int stop = 0; stop < 2; ++stop) {
            const float stopped = b.NextStop(boss);
            // The records run on over both stops, so the counts are taken here and subtracted
            // later.
            const std::size_t blowsBefore = line.blows.size();
            const int bangsBefore = Heard("sfx_explosion_grenade", 0.0);
            ASSERT_TRUE(b.StepUntil([&] { return boss.stage() == Status::attack; }, 3.0f));
            EXPECT_NEAR(b.Now() - stopped, 2.0f, 2 * kFrame) << "it waits 2 s, then shoots";
            // The sound plays in the frame the attack begins; 0.001 s back takes that frame in and
            // leaves the one before it out.
            EXPECT_EQ(Heard(c.sound, b.Now() - 0.001), 1);
            const float attacked = b.Now();
            ASSERT_TRUE(b.StepUntil([&] { return boss.stage() == Status::walk; }, 6.0f));
            // Its volley, half a second, then 2 s of rest.
            EXPECT_NEAR(b.Now() - attacked, 0.3f + 0.1f * (c.shells - 1) + 0.5f + 2.0f, 5 * kFrame);
            b.battle.world.StepSeconds(1.0);  // a straight shell may still be on its way

            ASSERT_EQ(line.blows.size() - blowsBefore, static_cast<std::size_t>(c.shells));
            EXPECT_EQ(Heard("sfx_explosion_grenade", 0.0) - bangsBefore, c.shells);
            for (std::size_t i = blowsBefore; i < line.blows.size(); ++i) {
                EXPECT_FLOAT_EQ(line.blows[i].damage, c.blow);
                if (!c.arcs) continue;
                // The place in this stop's blows gives the shell's firing time: the frog's third
                // leaves at 0.5 s and lands about 1.45 s into the attack.
                float fired = attacked + 0.3f + 0.1f * static_cast<float>(i - blowsBefore);
                EXPECT_NEAR(line.blows[i].at - fired, 0.95f, 3 * kFrame);
            }
            EXPECT_TRUE(line.bursts.empty()) << "boss shells tell the line only";
        }
    }
}

TEST(BossZombieTest, AFreezeAtAStopCancelsWhatIsLeftOfTheVolleyAndTheBossWalksOnAfterTheThaw) {
    struct Case {
        const char* when;
        float freezeAfterStop;
        std::size_t shells;  // of the frog king's three
    };
    // The attack starts 2 s after the stop and the stones leave at about 2.3, 2.4 and 2.5 s. A
    // freeze at 2.35 s therefore comes after one stone, and at 2.45 s after two.
    const Case cases[] = {
        {"during the first wait", 1.0f, 0},
        {"between the first and the second stone", 2.35f, 1},
        {"between the second and the third stone", 2.45f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        BossBattle b;
        LineBlows& line = LineBlows::Listen();
        BossZombie& boss = MakeBoss(b.battle.context(), E::ZOMBIE::boss_frog, {9.0f, -2.0f});
        const float stopped = b.NextStop(boss);
        b.battle.world.StepSeconds(c.freezeAfterStop - (b.Now() - stopped));
        BattleFixture::Support(E::SUPPORT::freeze, boss.position().xy());
        ASSERT_TRUE(boss.freezing());
        const engine::Vec3 standing = boss.transform().position();
        // The stage turns to walk while the boss is still frozen, so from here the stage alone
        // does not tell whether it moves.
        ASSERT_TRUE(b.StepUntil([&] { return boss.stage() == Status::walk; }, 2.5f))
            << "the next check sends it walking";
        ASSERT_TRUE(b.StepUntil([&] { return !boss.freezing(); }, 5.0f));
        EXPECT_EQ(boss.transform().position(), standing) << "frozen, it does not walk";
        b.battle.world.StepSeconds(1.5);
        // Stones that had left before the freeze still land; the rest of the volley is not made up
        // after the thaw.
        EXPECT_EQ(line.blows.size(), c.shells);
        EXPECT_NE(boss.transform().position(), standing) << "thawed, it walks on";

        // Its next stop brings a whole volley again.
        b.NextStop(boss);
        ASSERT_TRUE(b.StepUntil([&] { return boss.stage() == Status::walk; }, 6.0f));
        b.battle.world.StepSeconds(1.0);
        // The blows were never cleared, so the total is the cut volley plus a whole one: 1 + 3 = 4
        // in the second case.
        EXPECT_EQ(line.blows.size(), c.shells + 3);
    }
}

TEST(BossZombieTest, TheBossBarFollowsItsHitPointsAndADeadBossFiresNoMore) {
    BossBattle b;
    LineBlows& line = LineBlows::Listen();
    BossZombie& boss = MakeBoss(b.battle.context(), E::ZOMBIE::boss_soldier, {9.0f, -2.0f});
    const engine::GameObject& bar = *b.battle.widgets().bossBar;
    const engine::Image& fill = *b.battle.widgets().bossFill;
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);

    const float full = boss.health().fullHp();
    // The cast drops any fraction of a hit point, hence the tolerance on the bar.
    BattleFixture::Shot(boss.CenterPosition(), static_cast<int>(full / 4));
    EXPECT_NEAR(fill.fillAmount(), 0.75f, 0.01f);

    // Killed as it takes aim: its shell never leaves.
    b.NextStop(boss);
    // The stage changes 0.3 s before the shell leaves, and the killing shot falls in that gap.
    ASSERT_TRUE(b.StepUntil([&] { return boss.stage() == Status::attack; }, 3.0f));
    BattleFixture::Shot(boss.CenterPosition(), 100000);
    EXPECT_FALSE(boss.alive());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
    // Checked on both sides of the moment the bar goes: still there 2.5 s after the death, gone by
    // 3.5 s.
    b.battle.world.StepSeconds(2.5);
    EXPECT_TRUE(bar.activeSelf()) << "the bar stays while the boss lies";
    b.battle.world.StepSeconds(1.0);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_TRUE(line.blows.empty());
}

}  // namespace
}  // namespace game

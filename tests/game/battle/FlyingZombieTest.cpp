// The insects over many seeded battles: where they fly, when they shoot, what a freeze and a
// death do to their shots, and what each shot does to the line.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "game/battle/zombies/FlyingZombie.h"
#include "game/battle/zombies/shots/ZombieShot.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/LineBlows.h"

namespace game {
namespace {

using E = Kinds;
constexpr float kFrame = 1.0f / 60.0f;

testing_support::TestWorld::Options Seeded(std::uint32_t seed) {
    testing_support::TestWorld::Options options;
    options.seed = seed;
    return options;
}

// One insect under watch: when it was released, when it shot and where each shot was to land.
struct Watched {
    FlyingZombie* flyer;
    float releasedAt;
    std::vector<float> shots;
    std::vector<engine::Vec2> landings;
    std::vector<float> muzzleY;  // the muzzle's height as it shot
};

// A shot of the insects' pool in the air, and where it is to land.
struct InFlight {
    engine::GameObject* shot;
    engine::Vec2 landing;
    bool operator==(const InFlight&) const = default;
};

// A level-8 battle (the fly's first) with insects released at the spawn line by hand.
struct Insects {
    explicit Insects(std::uint32_t seed) : battle(8, E::DIFFICUFT::easy, Seeded(seed)) {
        battle.Begin();
    }
    Watched& Release(E::ZOMBIE kind, float y, bool special = false) {
        auto& flyer = static_cast<FlyingZombie&>(battle.Release(
            kind, {10.0f, y}, E::HAT_OF_ZOMBIE::NO_HAT, E::WEAPON_OF_ZOMBIE::NO_WEAPON,
            E::SHIELD_OF_ZOMBIE::NO_SHIELD, special));
        watched.push_back({&flyer, battle.gameTime(), {}, {}, {}});
        return watched.back();
    }
    // One frame. A shot in the air that was not there the frame before is a new one: it still
    // stands at the muzzle it left, which tells whose it is.
    void Step() {
        battle.world.Step();
        std::vector<InFlight> now;
        for (engine::GameObject* shot : battle.Shown(E::POOLING_OBJECT::bullet_of_zombie))
            now.push_back({shot, shot->GetComponent<ZombieShot>()->target()});
        for (const InFlight& shot : now) {
            if (std::find(inFlight.begin(), inFlight.end(), shot) != inFlight.end()) continue;
            engine::Vec2 from = shot.shot->transform().position().xy();
            for (Watched& w : watched) {
                engine::Vec2 muzzle = w.flyer->muzzle->transform().position().xy();
                if (engine::Vec2::Distance(muzzle, from) > 1e-3f) continue;
                w.shots.push_back(battle.gameTime());
                w.landings.push_back(shot.landing);
                w.muzzleY.push_back(muzzle.y);
            }
        }
        inFlight = std::move(now);
    }
    // Steps until `done` holds, for at most `seconds`.
    template <class Done>
    bool StepUntil(Done done, float seconds = 30.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i)
            Step();
        return done();
    }
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            Step();
    }

    BattleFixture battle;
    std::vector<Watched> watched;
    std::vector<InFlight> inFlight;  // as the last frame left them
};

void ReleaseMixedFlock(Insects& insects) {
    insects.Release(E::ZOMBIE::ruoi, -4.0f);
    insects.Release(E::ZOMBIE::ruoi, 0.0f);
    insects.Release(E::ZOMBIE::ruoi, 2.5f, true);
    insects.Release(E::ZOMBIE::muoi, -2.0f);
    insects.Release(E::ZOMBIE::muoi, 1.0f);
}

TEST(FlyingZombieTest, FliesOnlyBetweenPointsOfItsRangesOverManySeeds) {
    int targets = 0;
    float lowX = 100, highX = -100, lowY = 100, highY = -100;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Insects insects(seed);
        ReleaseMixedFlock(insects);
        std::map<FlyingZombie*, bool> arrived;
        std::map<FlyingZombie*, engine::Vec3> target;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            insects.Step();
            for (Watched& w : insects.watched) {
                FlyingZombie& f = *w.flyer;
                engine::Vec3 at = f.transform().position();
                ASSERT_FLOAT_EQ(at.z, at.y) << "lower insects are drawn in front";
                const engine::Vec3 goal = f.target();
                if (target[&f] != goal) {
                    if (target.count(&f) && target[&f] != engine::Vec3{}) arrived[&f] = true;
                    target[&f] = goal;
                    ++targets;
                    ASSERT_GE(goal.x, -0.9f);
                    ASSERT_LE(goal.x, 8.0f);
                    ASSERT_GE(goal.y, -5.0f);
                    ASSERT_LE(goal.y, 2.7f);
                    lowX = std::min(lowX, goal.x);
                    highX = std::max(highX, goal.x);
                    lowY = std::min(lowY, goal.y);
                    highY = std::max(highY, goal.y);
                }
                if (arrived[&f]) {
                    // Between two points of the box it never leaves the box.
                    ASSERT_GE(at.x, -0.9f - 1e-4f) << "seed " << seed;
                    ASSERT_LE(at.x, 8.0f + 1e-4f);
                    ASSERT_GE(at.y, -5.0f - 1e-4f);
                    ASSERT_LE(at.y, 2.7f + 1e-4f);
                }
            }
        }
    }
    EXPECT_GT(targets, 100);
    // The whole box is used, not a corner of it.
    EXPECT_LT(lowX, 0.5f);
    EXPECT_GT(highX, 6.5f);
    EXPECT_LT(lowY, -4.0f);
    EXPECT_GT(highY, 1.7f);
}

TEST(FlyingZombieTest, ShootsFirstAfterTwoToFourSecondsThenAtAFixedThreeToFive) {
    float firstLow = 100, firstHigh = 0, everyLow = 100, everyHigh = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Insects insects(seed);
        ReleaseMixedFlock(insects);
        insects.StepSeconds(25.0f);
        for (const Watched& w : insects.watched) {
            ASSERT_GE(w.shots.size(), 5u) << "seed " << seed;
            float first = w.shots[0] - w.releasedAt;
            EXPECT_GE(first, 2.0f - 1e-3f);
            EXPECT_LE(first, 4.0f + kFrame + 1e-3f);
            float every = w.shots[1] - w.shots[0];
            EXPECT_GE(every, 3.0f - kFrame - 1e-3f);
            EXPECT_LE(every, 5.0f + kFrame + 1e-3f);
            // Drawn once per release: every later gap is the same.
            for (std::size_t i = 2; i < w.shots.size(); ++i)
                EXPECT_NEAR(w.shots[i] - w.shots[i - 1], every, kFrame + 1e-3f);
            firstLow = std::min(firstLow, first);
            firstHigh = std::max(firstHigh, first);
            everyLow = std::min(everyLow, every);
            everyHigh = std::max(everyHigh, every);
        }
    }
    EXPECT_LT(firstLow, 2.5f);
    EXPECT_GT(firstHigh, 3.5f);
    EXPECT_LT(everyLow, 3.5f);
    EXPECT_GT(everyHigh, 4.5f);
}

TEST(FlyingZombieTest, AFrozenInsectHangsSkipsItsShotsAndKeepsItsCadenceAfterTheThaw) {
    Insects insects(7);
    Watched& w = insects.Release(E::ZOMBIE::ruoi, 0.0f);
    ASSERT_TRUE(insects.StepUntil([&] { return w.shots.size() == 2; }));
    const float first = w.shots[0];
    const float every = w.shots[1] - first;
    // A second before the third shot is due.
    insects.StepSeconds(every - 1.0f);
    ASSERT_EQ(w.shots.size(), 2u);

    // Frozen (for 3 s) over the moment the third shot is due.
    const float freezeAt = insects.battle.gameTime();
    BattleFixture::Support(E::SUPPORT::freeze, w.flyer->position().xy());
    ASSERT_TRUE(w.flyer->freezing());
    const engine::Vec3 hanging = w.flyer->transform().position();
    ASSERT_TRUE(insects.StepUntil([&] { return !w.flyer->freezing(); }, 10.0f));
    const float thawAt = insects.battle.gameTime();
    ASSERT_GT(first + 2 * every, freezeAt);
    ASSERT_LT(first + 2 * every, thawAt) << "a shot fell due during the freeze";
    EXPECT_EQ(w.shots.size(), 2u) << "no shot while frozen";

    insects.Step();
    EXPECT_NE(w.flyer->transform().position(), hanging) << "it flies on after the thaw";
    insects.StepSeconds(2.0f * every);
    ASSERT_GE(w.shots.size(), 3u);
    // The next shots come on the old beat: the one due in the freeze is simply lost.
    float beats = (w.shots[2] - first) / every;
    EXPECT_NEAR(beats, std::round(beats), 0.02f);
    EXPECT_GE(std::round(beats), 3.0f);
}

TEST(FlyingZombieTest, ADeadInsectShootsNoMore) {
    Insects insects(3);
    Watched& w = insects.Release(E::ZOMBIE::muoi, 0.0f);
    insects.StepSeconds(4.5f);
    ASSERT_EQ(w.shots.size(), 1u);
    BattleFixture::Shot(w.flyer->CenterPosition(), 100000);
    ASSERT_FALSE(w.flyer->alive());
    insects.StepSeconds(12.0f);
    EXPECT_EQ(w.shots.size(), 1u);
}

TEST(FlyingZombieTest, EachShotBurstsOnTheLineAndHurtsItOnceByTheInsectsOwnDamage) {
    struct Case {
        E::ZOMBIE kind;
        bool damageUpgrade;
        float blow;  // the record's damage, 0.8 of it with the upgrade
    };
    const Case cases[] = {{E::ZOMBIE::ruoi, false, 4.0f}, {E::ZOMBIE::muoi, true, 4.0f}};
    for (const Case& c : cases) {
        Insects insects(11);
        insects.battle.SetUpgrade(E::KIND_OF_UPGRADE::zombie_damage20, c.damageUpgrade);
        LineBlows& line = LineBlows::Listen();
        Watched& w = insects.Release(c.kind, 1.0f);
        insects.StepSeconds(20.0f);
        BattleFixture::Shot(w.flyer->CenterPosition(), 100000);
        const std::size_t shots = w.shots.size();
        ASSERT_GE(shots, 3u);
        insects.StepSeconds(5.0f);  // the shots in flight land all the same

        ASSERT_EQ(line.bursts.size(), shots);
        ASSERT_EQ(line.blows.size(), shots) << "one blow a shot";
        for (std::size_t i = 0; i < line.bursts.size(); ++i) {
            const LineBlows::Burst& burst = line.bursts[i];
            EXPECT_EQ(burst.kind, c.kind);
            EXPECT_EQ(burst.blowsBefore, i) << "the burst is announced before its blow";
            EXPECT_EQ(burst.point, w.landings[i]);
            EXPECT_GE(burst.point.x, -8.0f);
            EXPECT_LE(burst.point.x, -5.0f);
            // Level from the muzzle it left.
            EXPECT_NEAR(burst.point.y, w.muzzleY[i], 0.05f);
            EXPECT_FLOAT_EQ(line.blows[i].damage, c.blow);
        }
    }
}

}  // namespace
}  // namespace game

// What the player sees and hears where things land: the sparks and explosions of each gun, each
// support and each zombie shot with their sounds and camera shakes, how long a shake lasts, the
// life timer of a pooled effect however often it is reused, and the blood of a boss's fall.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/battle/BattlePools.h"
#include "game/battle/StartTarget.h"
#include "game/battle/effects/CameraShake.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;
using POOL = E::POOLING_OBJECT;
using LEVEL = CameraShake::LEVEL;

// Away from the start target and the zombies' way in.
constexpr engine::Vec2 kLanding{-2.0f, 1.5f};

// The effect sounds heard since the last clearing, in order.
std::vector<std::string> Heard() {
    std::vector<std::string> clips;
    for (const engine::PlayRecord& play : engine::Audio::Plays()) {
        if (!play.music) clips.emplace_back(play.clip);
    }
    return clips;
}

struct EffectsTest : ::testing::Test {
    EffectsTest() {
        battle.Begin();
        // The start target would answer grenades and big bombs with a blast of its own.
        std::vector<StartTarget*> targets;
        battle.level().gameObject().GetComponentsInChildren(targets);
        for (StartTarget* target : targets)
            target->gameObject().SetActive(false);
        engine::Audio::ClearPlays();
    }
    CameraShake& camera() { return battle.context().camera(); }
    // Where the pooled objects of that kind now shown stand.
    std::vector<engine::Vec2> ShownAt(POOL kind) {
        std::vector<engine::Vec2> at;
        for (engine::GameObject* object : battle.Shown(kind))
            at.push_back(object->transform().position().xy());
        return at;
    }

    BattleFixture battle;
};

TEST_F(EffectsTest, EachGunsLandingShowsItsOwnSparksOrExplosion) {
    struct Case {
        E::WEAPON weapon;
        int sparks;      // exploison_bullet shown
        int explosions;  // main_exploison shown
        std::vector<std::string> sounds;
        float shake;  // the camera's shake duration, 0 for none
    };
    const Case cases[] = {
        {E::WEAPON::shotgun, 5, 0, {}, 0.0f},
        {E::WEAPON::shotgun2barrel, 5, 0, {}, 0.0f},
        {E::WEAPON::firegun, 0, 0, {}, 0.0f},
        {E::WEAPON::bazoka, 0, 1, {"sfx_explosion_grenade"}, 0.03f},
        {E::WEAPON::colt_python, 1, 0, {}, 0.0f},
        {E::WEAPON::m134, 1, 0, {}, 0.0f},
        {E::WEAPON::stun_gun, 1, 0, {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.weapon));
        battle.world.StepSeconds(1.0);  // the last case's effects and shake are over
        engine::Audio::ClearPlays();
        BattleFixture::Shot(kLanding, 20, 0.5f, c.weapon);
        std::vector<engine::Vec2> sparks = ShownAt(POOL::exploison_bullet);
        std::vector<engine::Vec2> explosions = ShownAt(POOL::main_exploison);
        ASSERT_EQ(static_cast<int>(sparks.size()), c.sparks);
        ASSERT_EQ(static_cast<int>(explosions.size()), c.explosions);
        for (engine::Vec2 at : sparks)
            EXPECT_LE(engine::Vec2::Distance(at, kLanding), 1.0f + 1e-5f);
        if (c.sparks == 1) {
            EXPECT_EQ(sparks.front(), kLanding);
        }
        for (engine::Vec2 at : explosions)
            EXPECT_EQ(at, kLanding);
        EXPECT_EQ(Heard(), c.sounds);
        EXPECT_FLOAT_EQ(camera().timeLeft(), c.shake);
    }
}

TEST_F(EffectsTest, EachSupportGoesOffWithItsSoundsShakeAndExplosion) {
    struct Case {
        E::SUPPORT support;
        std::vector<std::string> sounds;
        float shake;
        bool frost;  // the freeze's area shown where it landed
        bool flash;  // the big bomb's white flash over the field
    };
    const Case cases[] = {
        {E::SUPPORT::grenade, {"sfx_explosion_grenade"}, 0.09f, false, false},
        {E::SUPPORT::freeze, {"sfx_break", "sfx_explosion_freeze"}, 0.03f, true, false},
        {E::SUPPORT::poison, {"sfx_break"}, 0.03f, false, false},
        {E::SUPPORT::big_bomb, {"sfx_explosion_bigbomb"}, 0.18f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.support));
        battle.world.StepSeconds(1.5);
        engine::Audio::ClearPlays();
        BattleFixture::Support(c.support, kLanding);
        EXPECT_EQ(ShownAt(POOL::main_exploison), std::vector<engine::Vec2>{kLanding});
        std::vector<engine::Vec2> frost = ShownAt(POOL::freeze_range);
        EXPECT_EQ(frost,
                  c.frost ? std::vector<engine::Vec2>{kLanding} : std::vector<engine::Vec2>{});
        EXPECT_EQ(engine::GameObject::Find("WhiteOfBigBom") != nullptr, c.flash);
        EXPECT_EQ(Heard(), c.sounds);
        EXPECT_FLOAT_EQ(camera().timeLeft(), c.shake);
        EXPECT_TRUE(camera().shaking());
    }
}

TEST_F(EffectsTest, AZombieShotBurstsAsTheShooterFires) {
    struct Case {
        E::ZOMBIE kind;
        POOL effect;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {E::ZOMBIE::ruoi, POOL::exploison_bullet, {"sfx_zom_bullet_explosion"}},
        {E::ZOMBIE::muoi, POOL::exploison_bullet, {}},
        {E::ZOMBIE::boss_mug, POOL::main_exploison, {"sfx_explosion_grenade"}},
        {E::ZOMBIE::boss_soldier, POOL::main_exploison, {"sfx_explosion_grenade"}},
        {E::ZOMBIE::boss_frog, POOL::main_exploison, {"sfx_explosion_grenade"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        battle.world.StepSeconds(1.0);
        engine::Audio::ClearPlays();
        EventHub::PostZombieBulletCompleted(c.kind, kLanding);
        EXPECT_EQ(ShownAt(c.effect), std::vector<engine::Vec2>{kLanding});
        POOL other =
            c.effect == POOL::main_exploison ? POOL::exploison_bullet : POOL::main_exploison;
        EXPECT_TRUE(ShownAt(other).empty());
        EXPECT_EQ(Heard(), c.sounds);
    }
}

TEST_F(EffectsTest, AShakeLastsTwiceItsDurationAndABigBombSixTimesAsLongAsAFreeze) {
    CameraShake& shaker = camera();
    const engine::Vec3 rest = shaker.transform().localPosition();
    // Frames of game time until the camera is back at rest.
    auto framesOf = [&](LEVEL level) {
        shaker.Shake(level);
        int frames = 0;
        bool moved = false;
        while (shaker.shaking() && frames < 600) {
            battle.world.Step();
            ++frames;
            moved = moved || shaker.transform().localPosition() != rest;
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(shaker.transform().localPosition(), rest) << "back where it stood";
        return frames;
    };
    const int freeze = framesOf(LEVEL::level_1);   // 0.03 s counted at half speed: 0.06 s
    const int bigBomb = framesOf(LEVEL::level_6);  // 0.18 s: 0.36 s
    // A frame of 1/60 s; the shake's last frame puts the camera back.
    EXPECT_NEAR(freeze, 0.06 * 60 + 1, 1);
    EXPECT_NEAR(bigBomb, 0.36 * 60 + 1, 1);
    EXPECT_NEAR(static_cast<double>(bigBomb - 1) / (freeze - 1), 6.0, 1.5);

    // A new shake replaces what is left of the running one.
    shaker.Shake(LEVEL::level_6);
    battle.world.Step(5);
    shaker.Shake(LEVEL::level_1);
    EXPECT_FLOAT_EQ(shaker.timeLeft(), 0.03f);
    battle.world.StepSeconds(1.0);
    EXPECT_FALSE(shaker.shaking());
    EXPECT_EQ(shaker.transform().localPosition(), rest);
}

TEST_F(EffectsTest, APooledEffectsLifeTimerHidesItAfterEachShowing) {
    // The falling gear's effect lives one second.
    engine::GameObject* piece = battle.pools().Take(POOL::remove_item);
    ASSERT_TRUE(piece);
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_EQ(battle.pools().Take(POOL::remove_item), piece) << "free again";
        piece->SetActive(true);
        battle.world.StepSeconds(0.95);
        EXPECT_TRUE(piece->activeSelf());
        battle.world.StepSeconds(0.1);
        EXPECT_FALSE(piece->activeSelf());
        battle.world.StepSeconds(0.5 * showing);  // however long it waited in its pool
    }
}

TEST_F(EffectsTest, ABigDeathSplashesItsBloodOneAfterAnotherThenGoes) {
    const engine::Vec2 at{0.0f, -1.0f};
    battle.context().Instantiate(battle.pools().copied.bigBlood, engine::Vec3(at, 0.0f));
    std::vector<double> splashes;
    for (int frame = 0; frame < 120; ++frame) {
        engine::Audio::ClearPlays();
        battle.world.Step();
        for (const std::string& clip : Heard()) {
            if (clip.rfind("sfx_zombie_die", 0) == 0) splashes.push_back(battle.gameTime());
        }
        for (engine::Vec2 blood : ShownAt(POOL::zombie_blood_exploison))
            EXPECT_LE(engine::Vec2::Distance(blood, at), 2.0f + 1e-5f);
    }
    ASSERT_EQ(splashes.size(), 6u) << "the boss's big blood makes six splashes";
    for (std::size_t i = 1; i < splashes.size(); ++i)
        EXPECT_NEAR(splashes[i] - splashes[i - 1], 0.2, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(engine::GameObject::Find("BigBlood")) << "it removes itself after the last";
}

}  // namespace
}  // namespace game

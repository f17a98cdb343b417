// A zombie's life on the field: its hit points and gear, how far a shot reaches it, burning,
// poison and freezing in whole ticks, its blows on the line, and a reused zombie that carries
// nothing over from its last life.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;
using H = E::HAT_OF_ZOMBIE;
using W = E::WEAPON_OF_ZOMBIE;
using S = E::SHIELD_OF_ZOMBIE;
using STATUS = E::ZOMBIE_STATUS;

// Notes every blow on the line.
struct Blows : engine::Component {
    void OnEnable() override { EventHub::OnZombieAttack.Subscribe(this, &Blows::Hit); }
    void OnDisable() override { EventHub::OnZombieAttack.Unsubscribe(this, &Blows::Hit); }
    void Hit(float blow) {
        at.push_back(static_cast<float>(engine::Time::time()));
        damage.push_back(blow);
    }
    std::vector<float> at;
    std::vector<float> damage;
};

struct ZombieTest : ::testing::Test {
    ZombieTest() { battle.Begin(); }

    // A walker far from the line whose body has `body` hit points (level 1 on easy before the
    // first wave: 2 x -1 + 8 + base).
    Zombie& Walker(int body, H hat = H::NO_HAT, W weapon = W::NO_WEAPON, S shield = S::NO_SHIELD,
                   engine::Vec2 at = {6.0f, -1.0f}) {
        battle.spawner().GetZombie(E::ZOMBIE::zombie_1)->iHpBase = body - 6;
        return battle.Release(E::ZOMBIE::zombie_1, at, hat, weapon, shield);
    }
    static std::string Number(const Zombie& z) {
        auto* text =
            z.HEALTH._textBlood ? z.HEALTH._textBlood->GetComponent<engine::TextMesh>() : nullptr;
        return text ? text->text() : "";
    }
    void Hit(Zombie& z, int damage, E::WEAPON weapon = E::WEAPON::colt_python) {
        BattleFixture::Shot(z.CenterPosition(), damage, 0.3f, weapon);
    }
    float Hp(const Zombie& z) const { return z.HEALTH.iHP; }

    BattleFixture battle;
};

TEST_F(ZombieTest, GearAddsHitPointsAndAWeaponHalfAgainOfTheDamage) {
    struct Case {
        int body;
        H hat;
        W weapon;
        S shield;
        float hatHp, shieldHp, full;
        bool armed;
    };
    const Case cases[] = {
        {10, H::Hat_Ong, W::NO_WEAPON, S::NO_SHIELD, 3, 0, 13, false},
        {34, H::Hat_Ong, W::NO_WEAPON, S::shield_wood, 10, 17, 61, false},
        {34, H::NO_HAT, W::weapon_GayGo, S::NO_SHIELD, 0, 0, 34, true},
    };
    for (const Case& c : cases) {
        Zombie& z = Walker(c.body, c.hat, c.weapon, c.shield);
        EXPECT_EQ(z.HEALTH.iHP, static_cast<float>(c.body));
        EXPECT_EQ(z.HEALTH.iItemHat_Hp, c.hatHp);
        EXPECT_EQ(z.HEALTH.iItemShield_Hp, c.shieldHp);
        EXPECT_EQ(z.HEALTH.iOriginalHp, c.full);
        float base = z.DATA->GetDamage();
        EXPECT_EQ(z.HEALTH.fDamage, c.armed ? base + base * 0.5f : base);
        EXPECT_EQ(z.sprItem_Hat->gameObject().activeSelf(), c.hat != H::NO_HAT);
        EXPECT_EQ(z.sprItem_Shield->gameObject().activeSelf(), c.shield != S::NO_SHIELD);
    }
}

TEST_F(ZombieTest, BlowsTakeTheShieldThenTheHatThenTheBodyAndShowInFull) {
    struct Case {
        std::vector<int> hits;
        float shield, hat, body;
        bool shieldOn, hatOn;
        const char* shown;  // the number of the last blow
    };
    const Case cases[] = {
        {{20}, 0, 7, 34, false, true, "-20"},  {{17}, 0, 10, 34, false, true, "-17"},
        {{0}, 17, 10, 34, true, true, "-0"},   {{20, 20}, 0, 0, 21, false, false, "-20"},
        {{5, 5}, 7, 10, 34, true, true, "-5"},
    };
    for (const Case& c : cases) {
        Zombie& z = Walker(34, H::Hat_MuThep, W::NO_WEAPON, S::shield_steel);
        for (int hit : c.hits)
            Hit(z, hit);
        EXPECT_EQ(z.HEALTH.iItemShield_Hp, c.shield);
        EXPECT_EQ(z.HEALTH.iItemHat_Hp, c.hat);
        EXPECT_EQ(z.HEALTH.iHP, c.body);
        EXPECT_EQ(z.ITEM_SYSTEM.eShield != S::NO_SHIELD, c.shieldOn);
        EXPECT_EQ(z.sprItem_Shield->gameObject().activeSelf(), c.shieldOn);
        EXPECT_EQ(z.ITEM_SYSTEM.eHat != H::NO_HAT, c.hatOn);
        EXPECT_EQ(Number(z), c.shown);
        EXPECT_FLOAT_EQ(z._tranOfHpBar->transform().localScale().x,
                        (c.shield + c.hat + c.body) / 61.0f);
        if (!c.shieldOn) {
            ASSERT_TRUE(z.ITEM_SYSTEM._effect);
            EXPECT_TRUE(z.ITEM_SYSTEM._effect->activeSelf()) << "the shield falls away";
        }
        Hit(z, 100000);
    }
}

TEST_F(ZombieTest, AShotReachesAWalkerWithinItsRangeAndABossWithinHalfAsMuchAgain) {
    Zombie& walker = Walker(40);
    Zombie& boss = battle.Release(E::ZOMBIE::boss_mug, {2.0f, 0.0f});
    for (Zombie* z : {&walker, &boss}) {
        float before = Hp(*z);
        BattleFixture::Shot(z->CenterPosition() + engine::Vec2{1.2f, 0.0f}, 5, 1.0f);
        EXPECT_EQ(Hp(*z), z == &boss ? before - 5 : before);
        EXPECT_NEAR(z->_disFromBullet, 1.2f, 1e-4f);
    }
}

TEST_F(ZombieTest, FireBurnsOnceInFifteenWholeTicksAQuarterSecondApart) {
    struct Case {
        int damage;
        float perTick;
    };
    for (Case c : {Case{30, 2.0f}, Case{14, 0.0f}}) {
        Zombie& z = Walker(200);
        Hit(z, c.damage, E::WEAPON::firegun);
        Hit(z, c.damage, E::WEAPON::firegun);  // a second flame while it burns changes nothing
        EXPECT_EQ(Hp(z), 200.0f - c.perTick) << "the first tick comes at once";
        EXPECT_EQ(Number(z), c.damage < 15 ? "-0" : "-2");
        ASSERT_TRUE(z._fire);
        for (int tick = 2; tick <= 15; ++tick) {
            battle.world.StepSeconds(0.25);
            EXPECT_EQ(Hp(z), 200.0f - c.perTick * static_cast<float>(tick)) << "tick " << tick;
        }
        EXPECT_TRUE(z._hitFire);
        battle.world.StepSeconds(0.25);
        EXPECT_FALSE(z._hitFire) << "the fire goes a quarter second after its last tick";
        EXPECT_FALSE(z._fire);
        battle.world.StepSeconds(1.0);
        EXPECT_EQ(Hp(z), 200.0f - 15.0f * c.perTick);
        Hit(z, 100000);
    }
}

TEST_F(ZombieTest, PoisonTicksEveryPointEightSecondsForEachSecondBegunAndStacks) {
    const SupportData& poison = *battle.weapons().GetSupport(E::SUPPORT::poison);
    int ticks = static_cast<int>(std::ceil(poison.GetTime()));
    Zombie& z = Walker(1000);
    float tick = z.HEALTH.iOriginalHp * 0.01f + static_cast<float>(poison.GetDamage());
    BattleFixture::Support(E::SUPPORT::poison, z.vCURRENT_POS().xy());
    battle.world.StepSeconds(0.4);
    BattleFixture::Support(E::SUPPORT::poison, z.vCURRENT_POS().xy());
    EXPECT_EQ(Hp(z), 1000.0f) << "nothing before the first 0.8 s";
    std::vector<float> seen;
    for (int frame = 0; frame < 60 * (ticks + 2); ++frame) {
        float before = Hp(z);
        battle.world.Step();
        if (Hp(z) != before) seen.push_back(before - Hp(z));
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(2 * ticks)) << "two poisonings, each its own";
    for (float lost : seen)
        EXPECT_FLOAT_EQ(lost, tick);
}

TEST_F(ZombieTest, AFreezeStopsAZombieForItsTimeWithoutBeingExtendedAndThawsAtNormalPace) {
    const SupportData& freeze = *battle.weapons().GetSupport(E::SUPPORT::freeze);
    Zombie& z = battle.Release(E::ZOMBIE::zombie_1, {6.0f, -1.0f}, H::NO_HAT, W::NO_WEAPON,
                               S::NO_SHIELD, /*special=*/true);
    EXPECT_EQ(z.m_animator->speed(), 2.5f);
    float speed = z.fCURRENT_SPEED();
    BattleFixture::Support(E::SUPPORT::freeze, z.vCURRENT_POS().xy());
    battle.world.StepSeconds(freeze.GetTime() * 0.5);
    BattleFixture::Support(E::SUPPORT::freeze, z.vCURRENT_POS().xy());
    engine::Vec3 at = z.transform().position();
    Hit(z, 1);  // a frozen zombie is pushed back by nothing
    battle.world.StepSeconds(freeze.GetTime() * 0.5 - 0.05);
    EXPECT_TRUE(z.IsFreezing);
    EXPECT_EQ(z.transform().position(), at);
    EXPECT_TRUE(z._effectFreeze);
    battle.world.StepSeconds(0.1);
    EXPECT_FALSE(z.IsFreezing) << "the second freeze did not extend the first";
    EXPECT_FALSE(z._effectFreeze);
    EXPECT_EQ(z.fCURRENT_SPEED(), speed);
    EXPECT_EQ(z.m_animator->speed(), 1.0f);
    battle.world.Step(2);
    EXPECT_LT(z.transform().position().x, at.x);
}

TEST_F(ZombieTest, AtTheLineAZombieStrikesEveryReloadAndNotWhileFrozenOrPaused) {
    Blows& blows = engine::CreateGameObject("blows").AddComponent<Blows>();
    Zombie& z = Walker(100, H::NO_HAT, W::Weapon_ChuyGo, S::NO_SHIELD, {-3.8f, -1.0f});
    float period = z.DATA->fReloadAttackTime;
    while (z.eStatus == STATUS::moving && battle.gameTime() < 10.0f)
        battle.world.Step();
    ASSERT_EQ(z.eStatus, STATUS::attack) << "the line's trigger area stops it";
    float reached = battle.gameTime();
    engine::Vec3 at = z.transform().position();
    Hit(z, 1);
    battle.world.StepSeconds(period * 3.0 + 0.05);
    EXPECT_EQ(z.transform().position(), at) << "an attacking zombie stands and is not pushed";
    ASSERT_EQ(blows.at.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(blows.at[i] - reached, period * static_cast<float>(i + 1), 1.5f / 60.0f);
        EXPECT_EQ(blows.damage[i], z.HEALTH.fDamage);
    }
    BattleFixture::Support(E::SUPPORT::freeze, z.vCURRENT_POS().xy());
    battle.world.StepSeconds(period * 1.5);
    EXPECT_EQ(blows.at.size(), 3u) << "frozen";
    battle.world.StepSeconds(battle.weapons().GetSupport(E::SUPPORT::freeze)->GetTime());
    std::size_t thawed = blows.at.size();
    EXPECT_GT(thawed, 3u);
    battle.controller().eGameStatus = BattleController::GAME_STATUS::pause;
    battle.world.StepSeconds(period * 2.0);
    EXPECT_EQ(blows.at.size(), thawed) << "the battle is not being played";
}

TEST_F(ZombieTest, OnlyZombiesAreSetAttackingByTheLine) {
    engine::GameObject& crate = engine::CreateGameObject("crate");
    crate.transform().SetPosition({-5.1f, 0.0f, 0.0f});
    crate.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 0.5f});
    battle.world.Step(2);
    Zombie& z = Walker(100, H::NO_HAT, W::NO_WEAPON, S::NO_SHIELD, {-4.0f, 0.5f});
    battle.world.StepSeconds(2.0);
    EXPECT_EQ(z.eStatus, STATUS::attack);
}

TEST_F(ZombieTest, AReleasedZombieCarriesNothingOverFromItsLastLife) {
    Zombie& z = Walker(100);
    Hit(z, 30, E::WEAPON::firegun);
    BattleFixture::Support(E::SUPPORT::poison, z.vCURRENT_POS().xy());
    BattleFixture::Support(E::SUPPORT::freeze, z.vCURRENT_POS().xy());
    battle.world.StepSeconds(0.3);
    Hit(z, 100000);
    ASSERT_FALSE(z.ALIVE);
    ASSERT_FALSE(z.gameObject().activeSelf());

    Zombie& again = Walker(100);
    ASSERT_EQ(&again, &z) << "the pool hands the same zombie out again";
    EXPECT_FALSE(again.IsFreezing);
    EXPECT_FALSE(again._hitFire);
    EXPECT_GT(again.fCURRENT_SPEED(), 0.0f);
    battle.world.StepSeconds(6.0);
    EXPECT_EQ(Hp(again), 100.0f) << "no old tick of fire or poison reaches the new life";
}

}  // namespace
}  // namespace game

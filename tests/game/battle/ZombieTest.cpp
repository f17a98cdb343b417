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
    // Subscribing on enable and unsubscribing on disable keeps the hub from calling a component
    // that has been switched off.
    void OnEnable() override { EventHub::OnZombieAttack.Subscribe(this, &Blows::Hit); }
    void OnDisable() override { EventHub::OnZombieAttack.Unsubscribe(this, &Blows::Hit); }
    void Hit(float blow) {
        // The time of each blow is compared later with battle.gameTime(), so the two clocks have
        // to agree.
        at.push_back(static_cast<float>(engine::Time::time()));
        damage.push_back(blow);
    }
    std::vector<float> at;
    std::vector<float> damage;
};

// The battle member is built before the constructor body runs, so each test starts with a battle
// already begun and shares nothing with the test before.
struct ZombieTest : ::testing::Test {
    ZombieTest() { battle.Begin(); }

    // A walker far from the line whose body has `body` hit points (level 1 on easy before the
    // first wave: 2 x -1 + 8 + base).
    Zombie& Walker(int body, H hat = H::NO_HAT, W weapon = W::NO_WEAPON, S shield = S::NO_SHIELD,
                   engine::Vec2 at = {6.0f, -1.0f}) {
        // The level and difficulty add 6 points (-2 + 8), so a body of 34 needs a base of 28. This
        // writes the spawner's own record, so the base stays until the next call sets it again.
        battle.spawner().Record(E::ZOMBIE::zombie_1)->iHpBase = body - 6;
        return battle.Release(E::ZOMBIE::zombie_1, at, hat, weapon, shield);
    }
    // The damage numbers and falling gear of earlier blows go back to their pools.
    void ForgetEffects() {
        for (E::POOLING_OBJECT pool :
             {E::POOLING_OBJECT::text_blood, E::POOLING_OBJECT::remove_item})
            for (engine::GameObject* shown : battle.Shown(pool))
                shown->SetActive(false);
    }
    // The number the blows since ForgetEffects show, or "" when none shows or they differ.
    std::string Number() {
        // Blows that differ give "", so comparing with one expected text also checks that every
        // number on show is the same. Two blows of 20 give "-20", while a 20 and a 5 would give
        // "".
        std::string number;
        for (engine::GameObject* shown : battle.Shown(E::POOLING_OBJECT::text_blood)) {
            const std::string& text = shown->GetComponent<engine::TextMesh>()->text();
            if (!number.empty() && text != number) return "";
            number = text;
        }
        return number;
    }
    std::size_t Showing(E::POOLING_OBJECT pool) { return battle.Shown(pool).size(); }
    void Hit(Zombie& z, int damage, E::WEAPON weapon = E::WEAPON::colt_python) {
        // The shot lands on the zombie's centre with a small reach of 0.3, so any other zombie
        // standing on the same spot would be hit too. That is why the tests that loop over cases
        // kill their zombie before the next one.
        BattleFixture::Shot(z.CenterPosition(), damage, 0.3f, weapon);
    }
    // Only the body counts here; hat and shield points are read separately from health().
    float Hp(const Zombie& z) const { return z.health().bodyHp(); }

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
    // Gear points follow the body and are whole. The hat's figures fit three tenths cut down (10
    // gives 3, 34 gives 10 from 10.2) and the wooden shield's a half (34 gives 17), so the full
    // sum is 34 + 10 + 17 = 61.
    const Case cases[] = {
        {10, H::Hat_Ong, W::NO_WEAPON, S::NO_SHIELD, 3, 0, 13, false},
        {34, H::Hat_Ong, W::NO_WEAPON, S::shield_wood, 10, 17, 61, false},
        {34, H::NO_HAT, W::weapon_GayGo, S::NO_SHIELD, 0, 0, 34, true},
    };
    for (const Case& c : cases) {
        Zombie& z = Walker(c.body, c.hat, c.weapon, c.shield);
        EXPECT_EQ(z.health().bodyHp(), static_cast<float>(c.body));
        EXPECT_EQ(z.health().hatHp(), c.hatHp);
        EXPECT_EQ(z.health().shieldHp(), c.shieldHp);
        EXPECT_EQ(z.health().fullHp(), c.full);
        // The unarmed figure comes from the record rather than a literal, so the check holds for
        // whatever damage the kind is given. A weapon makes 10 into 15.
        float base = z.record().GetDamage();
        EXPECT_EQ(z.health().damage(), c.armed ? base + base * 0.5f : base);
        EXPECT_EQ(z.gearMounts.hat->gameObject().activeSelf(), c.hat != H::NO_HAT);
        EXPECT_EQ(z.gearMounts.shield->gameObject().activeSelf(), c.shield != S::NO_SHIELD);
    }
}

TEST_F(ZombieTest, BlowsTakeTheShieldThenTheHatThenTheBodyAndShowInFull) {
    struct Case {
        std::vector<int> hits;
        float shield, hat, body;
        bool shieldOn, hatOn;
        const char* shown;  // the number of the last blow
    };
    // Each zombie starts with shield 17, hat 10 and body 34. One blow of 20 uses up the shield and
    // takes the other 3 from the hat, leaving 7; a second 20 takes those 7 and 13 from the body,
    // leaving 21. A blow of exactly 17 drops the shield and leaves the hat whole.
    const Case cases[] = {
        {{20}, 0, 7, 34, false, true, "-20"},  {{17}, 0, 10, 34, false, true, "-17"},
        {{0}, 17, 10, 34, true, true, "-0"},   {{20, 20}, 0, 0, 21, false, false, "-20"},
        {{5, 5}, 7, 10, 34, true, true, "-5"},
    };
    for (const Case& c : cases) {
        Zombie& z = Walker(34, H::Hat_MuThep, W::NO_WEAPON, S::shield_steel);
        // The killing blow at the end of the last round leaves its own number and fallen gear,
        // which must be gone before this round's blows are read.
        ForgetEffects();
        for (int hit : c.hits)
            Hit(z, hit);
        EXPECT_EQ(z.health().shieldHp(), c.shield);
        EXPECT_EQ(z.health().hatHp(), c.hat);
        EXPECT_EQ(z.health().bodyHp(), c.body);
        EXPECT_EQ(z.gear().shield() != S::NO_SHIELD, c.shieldOn);
        EXPECT_EQ(z.gearMounts.shield->gameObject().activeSelf(), c.shieldOn);
        EXPECT_EQ(z.gear().hat() != H::NO_HAT, c.hatOn);
        // The number is the whole blow, not the part each piece took: 20 shows as "-20" though it
        // was split 17 and 3, and a blow of nothing still shows "-0".
        EXPECT_EQ(Number(), c.shown);
        // The bar is scaled by all the points left over the 61 it started with, so gear counts as
        // well as the body; after one blow of 20 it stands at 41/61.
        EXPECT_FLOAT_EQ(z.hpBarFill->transform().localScale().x,
                        (c.shield + c.hat + c.body) / 61.0f);
        if (!c.shieldOn) {
            // At least one and not exactly one, because in the case of two blows of 20 the hat is
            // lost as well.
            EXPECT_GE(Showing(E::POOLING_OBJECT::remove_item), 1u) << "the shield falls away";
        }
        // Killing the zombie clears the spot, since the next case releases its walker at the same
        // place and a survivor would take the same shots.
        Hit(z, 100000);
    }
}

TEST_F(ZombieTest, AShotReachesAWalkerWithinItsRangeAndABossWithinHalfAsMuchAgain) {
    Zombie& walker = Walker(40);
    Zombie& boss = battle.Release(E::ZOMBIE::boss_mug, {2.0f, 0.0f});
    for (Zombie* z : {&walker, &boss}) {
        float before = Hp(*z);
        // The shot lands 1.2 away with a range of 1.0, out of reach for the walker but inside the
        // boss's 1.0 x 1.5 = 1.5. The two stand far enough apart that neither shot can touch the
        // other zombie.
        BattleFixture::Shot(z->CenterPosition() + engine::Vec2{1.2f, 0.0f}, 5, 1.0f);
        EXPECT_EQ(Hp(*z), z == &boss ? before - 5 : before);
    }
}

TEST_F(ZombieTest, FireBurnsOnceInFifteenWholeTicksAQuarterSecondApart) {
    struct Case {
        int damage;
        float perTick;
    };
    // A flame's damage is shared over 15 ticks in whole numbers: 30 gives 2 a tick, while 14 gives
    // 0, so a flame weaker than 15 burns without taking anything.
    for (Case c : {Case{30, 2.0f}, Case{14, 0.0f}}) {
        Zombie& z = Walker(200);
        ForgetEffects();
        Hit(z, c.damage, E::WEAPON::firegun);
        Hit(z, c.damage, E::WEAPON::firegun);  // a second flame while it burns changes nothing
        EXPECT_EQ(Hp(z), 200.0f - c.perTick) << "the first tick comes at once";
        EXPECT_EQ(Number(), c.damage < 15 ? "-0" : "-2");
        // Two flames were fired, so a single fire on show also proves that the second one started
        // nothing.
        ASSERT_EQ(Showing(E::POOLING_OBJECT::fire_of_enemies), 1u);
        // Tick 1 has already fallen, so ticks 2 to 15 take 14 quarter seconds and the last comes
        // 3.5 s after the hit.
        for (int tick = 2; tick <= 15; ++tick) {
            battle.world.StepSeconds(0.25);
            EXPECT_EQ(Hp(z), 200.0f - c.perTick * static_cast<float>(tick)) << "tick " << tick;
        }
        EXPECT_TRUE(z.burning());
        battle.world.StepSeconds(0.25);
        EXPECT_FALSE(z.burning()) << "the fire goes a quarter second after its last tick";
        EXPECT_EQ(Showing(E::POOLING_OBJECT::fire_of_enemies), 0u);
        // A further second would show any sixteenth tick; the loss has to stay at 15 x 2 = 30.
        battle.world.StepSeconds(1.0);
        EXPECT_EQ(Hp(z), 200.0f - 15.0f * c.perTick);
        Hit(z, 100000);
    }
}

TEST_F(ZombieTest, PoisonTicksEveryPointEightSecondsForEachSecondBegunAndStacks) {
    const SupportData& poison = *battle.weapons().GetSupport(E::SUPPORT::poison);
    // The count of ticks is the poison's time rounded up, so a time of 4.2 would give 5 ticks,
    // spread over 5 x 0.8 = 4 s.
    int ticks = static_cast<int>(std::ceil(poison.GetTime()));
    Zombie& z = Walker(1000);
    // One tick is a hundredth of the full hit points plus the poison's own damage, here 10 plus
    // that damage. It is taken from the full points, so it does not shrink as the zombie weakens.
    float tick = z.health().fullHp() * 0.01f + static_cast<float>(poison.GetDamage());
    BattleFixture::Support(E::SUPPORT::poison, z.position().xy());
    // Half a tick's wait puts the two poisonings out of step, so their ticks fall on different
    // frames and each drop in hit points seen below is a single tick.
    battle.world.StepSeconds(0.4);
    BattleFixture::Support(E::SUPPORT::poison, z.position().xy());
    EXPECT_EQ(Hp(z), 1000.0f) << "nothing before the first 0.8 s";
    std::vector<float> seen;
    // The window is two seconds longer than the number of ticks at 60 frames a second, enough for
    // the later poisoning to finish and for a tick too many to be noticed.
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
    // A special zombie is animated at 2.5, which sets it apart from the 1.0 expected after the
    // thaw.
    EXPECT_EQ(z.animator->speed(), 2.5f);
    float speed = z.speed();
    BattleFixture::Support(E::SUPPORT::freeze, z.position().xy());
    battle.world.StepSeconds(freeze.GetTime() * 0.5);
    // The second freeze comes at half time. Had it started the clock again, the zombie would still
    // be frozen at the check just after the first one's end.
    BattleFixture::Support(E::SUPPORT::freeze, z.position().xy());
    engine::Vec3 at = z.transform().position();
    Hit(z, 1);  // a frozen zombie is pushed back by nothing
    // This stops 0.05 s before the first freeze runs out, and the next 0.1 s goes 0.05 s past it,
    // so the end is pinned from both sides.
    battle.world.StepSeconds(freeze.GetTime() * 0.5 - 0.05);
    EXPECT_TRUE(z.freezing());
    EXPECT_EQ(z.transform().position(), at);
    EXPECT_EQ(Showing(E::POOLING_OBJECT::effect_freeze), 1u);
    battle.world.StepSeconds(0.1);
    EXPECT_FALSE(z.freezing()) << "the second freeze did not extend the first";
    EXPECT_EQ(Showing(E::POOLING_OBJECT::effect_freeze), 0u);
    EXPECT_EQ(z.speed(), speed);
    // The thaw gives back the walking speed the zombie had, but the animation goes to 1.0 and not
    // to the 2.5 it was released with.
    EXPECT_EQ(z.animator->speed(), 1.0f);
    battle.world.Step(2);
    EXPECT_LT(z.transform().position().x, at.x);
}

TEST_F(ZombieTest, AtTheLineAZombieStrikesEveryReloadAndNotWhileFrozenOrPaused) {
    Blows& blows = engine::CreateGameObject("blows").AddComponent<Blows>();
    Zombie& z = Walker(100, H::NO_HAT, W::Weapon_ChuyGo, S::NO_SHIELD, {-3.8f, -1.0f});
    float period = z.record().fReloadAttackTime;
    // The limit of 10 s ends the loop if the zombie never arrives, and the check below then
    // reports it instead of the test hanging.
    while (z.status() == STATUS::moving && battle.gameTime() < 10.0f)
        battle.world.Step();
    ASSERT_EQ(z.status(), STATUS::attack) << "the line's trigger area stops it";
    float reached = battle.gameTime();
    engine::Vec3 at = z.transform().position();
    Hit(z, 1);
    // The extra 0.05 s lets the third blow fall inside the wait, well short of a fourth.
    battle.world.StepSeconds(period * 3.0 + 0.05);
    EXPECT_EQ(z.transform().position(), at) << "an attacking zombie stands and is not pushed";
    ASSERT_EQ(blows.at.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The first blow comes a whole reload after arrival, not on arrival, so blow i is due at i
        // + 1 periods. A frame and a half is allowed because blows can only fall on frames.
        EXPECT_NEAR(blows.at[i] - reached, period * static_cast<float>(i + 1), 1.5f / 60.0f);
        EXPECT_EQ(blows.damage[i], z.health().damage());
    }
    BattleFixture::Support(E::SUPPORT::freeze, z.position().xy());
    // One and a half reloads is longer than the wait for a blow, so a zombie that ignored the
    // freeze would have struck by now.
    battle.world.StepSeconds(period * 1.5);
    EXPECT_EQ(blows.at.size(), 3u) << "frozen";
    battle.world.StepSeconds(battle.weapons().GetSupport(E::SUPPORT::freeze)->GetTime());
    std::size_t thawed = blows.at.size();
    EXPECT_GT(thawed, 3u);
    // The world goes on stepping during the pause, so it is the battle's status and not a stopped
    // clock that holds the blows back.
    battle.rules().SetGameStatus(BattleRules::GAME_STATUS::pause);
    battle.world.StepSeconds(period * 2.0);
    EXPECT_EQ(blows.at.size(), thawed) << "the battle is not being played";
}

TEST_F(ZombieTest, OnlyZombiesAreSetAttackingByTheLine) {
    engine::GameObject& crate = engine::CreateGameObject("crate");
    crate.transform().SetPosition({-5.1f, 0.0f, 0.0f});
    // The crate has a collider but no zombie on it, and gets two steps near the line before the
    // walker comes, so it is there to be met first.
    crate.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 0.5f});
    battle.world.Step(2);
    Zombie& z = Walker(100, H::NO_HAT, W::NO_WEAPON, S::NO_SHIELD, {-4.0f, 0.5f});
    battle.world.StepSeconds(2.0);
    EXPECT_EQ(z.status(), STATUS::attack);
}

TEST_F(ZombieTest, AReleasedZombieCarriesNothingOverFromItsLastLife) {
    Zombie& z = Walker(100);
    Hit(z, 30, E::WEAPON::firegun);
    BattleFixture::Support(E::SUPPORT::poison, z.position().xy());
    BattleFixture::Support(E::SUPPORT::freeze, z.position().xy());
    // At 0.3 s all three are still pending: the fire has most of its ticks left, the poison's
    // first is due at 0.8 s and the freeze holds. The zombie dies in the middle of them.
    battle.world.StepSeconds(0.3);
    Hit(z, 100000);
    ASSERT_FALSE(z.alive());
    ASSERT_FALSE(z.gameObject().activeSelf());

    Zombie& again = Walker(100);
    ASSERT_EQ(&again, &z) << "the pool hands the same zombie out again";
    EXPECT_FALSE(again.freezing());
    EXPECT_FALSE(again.burning());
    EXPECT_GT(again.speed(), 0.0f);
    // Six seconds covers the 3.5 s over which the old fire would have ticked and the poison's
    // first tick at 0.8 s.
    battle.world.StepSeconds(6.0);
    EXPECT_EQ(Hp(again), 100.0f) << "no old tick of fire or poison reaches the new life";
}

}  // namespace
}  // namespace game

// The worked examples of the battle values: damage, defence, support, zombie hit points,
// speed and damage, all in 32-bit floats truncated toward zero.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using E = Kinds;
using UP = E::KIND_OF_UPGRADE;

// Each test gets a freshly started game, so values a test writes into the records never reach the
// next one.
struct FormulaTest : ::testing::Test {
    FormulaTest() { game.Start(); }

    void Only(std::vector<UP> on) {
        // Everything is switched off before the wanted ones go on, so a case does not inherit the
        // upgrades of the case before it. An empty list means no upgrade at all.
        for (int u = 0; u < EnumCount<UP>(); ++u)
            game.SetUpgrade(static_cast<UP>(u), false);
        for (UP u : on)
            game.SetUpgrade(u, true);
    }

    GameFixture game;
};

TEST_F(FormulaTest, GunDamageFallsShortOfWholeProductsInSinglePrecision) {
    struct Case {
        int base;
        std::vector<UP> on;
        int expected;
    };
    // In single precision 1.05 is a little under its true value, so 100 x 1.05 stays just below
    // 105 and is cut to 104, while 20 x 1.05 rounds to 21. Working in doubles or rounding to
    // nearest would change these results. With both upgrades 100 gives 114, not 115.
    const Case cases[] = {
        {100, {}, 100},
        {100, {UP::weapon_damage5}, 104},
        {100, {UP::weapon_damage_10}, 110},
        {100, {UP::weapon_damage5, UP::weapon_damage_10}, 114},
        {20, {UP::weapon_damage5}, 21},
        {20, {UP::weapon_damage_10}, 22},
        {20, {UP::weapon_damage5, UP::weapon_damage_10}, 23},
    };
    GunData& gun = *game.weapons().GetWeapon(E::WEAPON::ak47);
    for (const Case& c : cases) {
        Only(c.on);
        // The other levels hold 1, so reading the wrong entry would give 1 and not the base;
        // level_3 is entry 2.
        gun.LIST_DAMAGE.assign(7, 1);
        gun.LIST_DAMAGE[2] = c.base;
        EXPECT_EQ(gun.GetDamage(E::ITEM_LEVEL::level_3), c.expected) << c.base;
    }
    // The last case ends at 23, which shows that the damage is also written to the log.
    EXPECT_TRUE(game.world.log().Contains("DAMAGE: 23"));
}

TEST_F(FormulaTest, TheTopLevelCostsNothingWhateverThePriceList) {
    GunData& gun = *game.weapons().GetWeapon(E::WEAPON::m16);
    // The list has a price for the seventh level too, so the 0 expected there comes from the level
    // and not from a missing entry. Level_1 reads entry 0 and level_6 entry 5.
    gun.LIST_UPGRADE_PRICE = {10, 20, 30, 40, 50, 60, 70};
    EXPECT_EQ(gun.GetPriceToUpgrade(E::ITEM_LEVEL::level_1), 10);
    EXPECT_EQ(gun.GetPriceToUpgrade(E::ITEM_LEVEL::level_6), 60);
    EXPECT_EQ(gun.GetPriceToUpgrade(E::ITEM_LEVEL::level_7), 0);
    for (DefenseData& defense : game.weapons().LIST_DEFENSE) {
        EXPECT_EQ(defense.GetPriceToUpgrade(E::ITEM_LEVEL::level_7), 0);
    }
}

TEST_F(FormulaTest, DefenceHitPointsAndPriceFollowTheUpgrades) {
    struct Case {
        E::DEFENSE kind;
        int base;
        E::ITEM_LEVEL level;
        std::vector<UP> on;
        int expected;
    };
    const std::vector<UP> bothHome = {UP::home_defense15, UP::home_defense25};
    // Each level adds a fixed amount before the upgrades multiply. The figures fit 20 a level for
    // home, 35 for metal and 30 for thorn: thorn at level_7 is (100 + 6 x 30) x 1.15 = 322, and
    // metal at level_2 with its upgrade is 135 x 1.25 = 168.75, cut to 168.
    const Case cases[] = {
        // (100 + 40) x 1.15 x 1.25 = 201.25
        {E::DEFENSE::home, 100, E::ITEM_LEVEL::level_3, bothHome, 201},
        // 106 x 1.15 x 1.25 = 152.375, truncated once at the end: a value truncated after each
        // factor would be 121 x 1.25 = 151.
        {E::DEFENSE::home, 106, E::ITEM_LEVEL::level_1, bothHome, 152},
        {E::DEFENSE::home, 100, E::ITEM_LEVEL::level_1, {}, 100},
        {E::DEFENSE::metal, 100, E::ITEM_LEVEL::level_2, {}, 135},
        {E::DEFENSE::metal, 100, E::ITEM_LEVEL::level_2, {UP::metal_defense25}, 168},
        {E::DEFENSE::thorn, 100, E::ITEM_LEVEL::level_7, {UP::thorn_defense15}, 322},
        // Another kind's upgrade changes nothing.
        {E::DEFENSE::thorn, 100, E::ITEM_LEVEL::level_1, {UP::home_defense25}, 100},
    };
    // With half a gem for each hit point the price is half the defence cut to whole gems, so 201
    // costs 100.
    game.gameCatalogue().PRICE_CONFIG.fUnitPriceGem_Defense = 0.5f;
    for (const Case& c : cases) {
        Only(c.on);
        DefenseData& defense = *game.weapons().GetDefense(c.kind);
        defense.iBaseDefense = c.base;
        EXPECT_EQ(defense.GetDefense(c.level), c.expected) << EnumName(c.kind) << " " << c.base;
        // The top level is left out because it costs nothing whatever its hit points.
        if (c.level != E::ITEM_LEVEL::level_7) {
            EXPECT_EQ(defense.GetPriceToUpgrade(c.level), c.expected / 2) << EnumName(c.kind);
        }
    }
}

TEST_F(FormulaTest, SupportsAreRaisedByTheirOwnUpgradesOnly) {
    // All supports get the same values, so any difference below comes from the upgrades alone. The
    // damage of 101 leaves a fraction when raised, which shows the cut.
    for (SupportData& s : game.weapons().LIST_SUPPORT) {
        s.fEffectTime = 2.0f;
        s.fRange = 2.0f;
        s.iDamage = 101;
    }
    auto support = [&](E::SUPPORT kind) -> SupportData& {
        return *game.weapons().GetSupport(kind);
    };
    Only({});
    EXPECT_EQ(support(E::SUPPORT::poison).GetDamage(), 101);

    // Everything on: each value takes at most its own factor, damage truncated.
    std::vector<UP> all;
    for (int u = 0; u < EnumCount<UP>(); ++u)
        all.push_back(static_cast<UP>(u));
    Only(all);
    EXPECT_FLOAT_EQ(support(E::SUPPORT::freeze).GetTime(), 3.0f);
    EXPECT_FLOAT_EQ(support(E::SUPPORT::poison).GetTime(), 2.5f);
    EXPECT_FLOAT_EQ(support(E::SUPPORT::grenade).GetTime(), 2.0f);
    EXPECT_FLOAT_EQ(support(E::SUPPORT::big_bomb).GetRange(), 2.0f);
    EXPECT_FLOAT_EQ(support(E::SUPPORT::grenade).GetRange(), 2.5f);
    // 101 x 1.25 = 126.25 is cut to 126, and the poison's 101 x 1.5 = 151.5 to 151. The freeze has
    // no damage upgrade and keeps 101.
    EXPECT_EQ(support(E::SUPPORT::grenade).GetDamage(), 126);
    EXPECT_EQ(support(E::SUPPORT::poison).GetDamage(), 151);
    EXPECT_EQ(support(E::SUPPORT::big_bomb).GetDamage(), 126);
    EXPECT_EQ(support(E::SUPPORT::freeze).GetDamage(), 101);
}

TEST_F(FormulaTest, ZombieHitPointsGrowWithDifficultyLevelAndWave) {
    struct Case {
        bool boss;
        int base;
        E::DIFFICUFT difficulty;
        int level;
        int wave;
        int expected;
    };
    // A boss ignores level and wave, so easy gives the plain base even at level 40 and wave 7.
    // Only the difficulty multiplies it: 101 x 1.5 = 151.5 is cut to 151, and 101 x 2 = 202.
    const Case cases[] = {
        {false, 10, E::DIFFICUFT::easy, 3, 0, 34},
        {false, 10, E::DIFFICUFT::normal, 3, 4, 51},
        {false, 10, E::DIFFICUFT::nightmare, 3, 4, 64},
        {true, 101, E::DIFFICUFT::easy, 40, 7, 101},
        {true, 101, E::DIFFICUFT::normal, 40, 7, 151},
        {true, 101, E::DIFFICUFT::nightmare, 1, 0, 202},
    };
    for (const Case& c : cases) {
        // A new record for each case matters, because GetHp leaves the difficulty's constants in
        // the record and a reused one could carry them over.
        ZombieData zombie;
        zombie.bIsBoss = c.boss;
        zombie.iHpBase = c.base;
        EXPECT_EQ(zombie.GetHp(c.difficulty, c.level, c.wave), c.expected)
            << EnumName(c.difficulty);
    }

    // An unknown difficulty works with the constants the record already holds.
    ZombieData zombie;
    zombie.iHpBase = 10;
    (void)zombie.GetHp(E::DIFFICUFT::normal, 1, 0);
    // The call before this set normal's constants, so the result is the 51 of the normal case
    // above with the same base, level and wave.
    EXPECT_EQ(zombie.GetHp(static_cast<E::DIFFICUFT>(7), 3, 4), 51);
    EXPECT_EQ(zombie.GetHp(std::nullopt, 3, 4), 51) << "no player's record: the same";
}

TEST_F(FormulaTest, ZombieSpeedAndDamageShrinkWithUpgrades) {
    ZombieData flying;
    flying.bIsFlying = true;
    flying.fSpeed = 1.0f;
    flying.fDamage = 10.0f;
    flying.BindUpgrades(game.upgrades());
    // Copied after BindUpgrades, so the ground kind counts the same upgrades and differs only in
    // not flying.
    ZombieData ground = flying;
    ground.bIsFlying = false;

    Only({UP::zombie_all_speed10, UP::zombie_airforce_speed20, UP::zombie_damage20});
    // The speed upgrades multiply: 1.0 x 0.9 x 0.8 = 0.72, where adding the cuts would give 0.7.
    // The ground kind takes only the one for all zombies.
    EXPECT_FLOAT_EQ(flying.GetSpeed(), 0.72f);
    EXPECT_FLOAT_EQ(ground.GetSpeed(), 0.9f);
    EXPECT_FLOAT_EQ(ground.GetDamage(), 8.0f);
    Only({UP::zombie_infantry_speed20});
    EXPECT_FLOAT_EQ(flying.GetSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(ground.GetSpeed(), 0.8f);
    EXPECT_FLOAT_EQ(ground.GetDamage(), 10.0f);

    // A kind as the designer wrote it, tied to no run, counts no upgrade.
    ZombieData designed;
    designed.fSpeed = 1.0f;
    EXPECT_FLOAT_EQ(designed.GetSpeed(), 1.0f);
}

TEST_F(FormulaTest, GearRollsAndLevelLookups) {
    LevelData level;
    LevelData::Zombie never;
    never.ZOMBIE = E::ZOMBIE::dog;
    // The chance is certain but there is no hat to wear, so the answer must still be no.
    never.eHat = E::HAT_OF_ZOMBIE::NO_HAT;
    never.fPercent_HasHat = 1.0f;
    LevelData::Zombie always;
    always.ZOMBIE = E::ZOMBIE::zombie_3;
    always.eShield = E::SHIELD_OF_ZOMBIE::shield_steel;
    always.fPercent_HasShield = 1.0f;
    always.eWeapon = E::WEAPON_OF_ZOMBIE::Weapon_Cole;
    always.fPercent_HasWeapon = 0.5f;
    level.LIST_ZOMBIE_IN_LEVEL = {never, always, never};

    // The dog is listed twice, and the first entry is the one returned. A kind not in the level
    // gives null, which callers have to check for.
    EXPECT_EQ(level.GetZombie(E::ZOMBIE::dog), &level.LIST_ZOMBIE_IN_LEVEL[0]);
    EXPECT_EQ(level.GetZombie(E::ZOMBIE::boss_frog), nullptr);

    // A sure piece, or no piece at all, takes no roll from the random sequence.
    engine::Random::InitState(7);
    float first = engine::Random::value();
    // Seeding again puts the sequence back to its start. If any of the 200 questions below took a
    // roll, the next value would no longer be the first one.
    engine::Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(never.IsHat());
        EXPECT_TRUE(always.IsShield());
    }
    EXPECT_EQ(engine::Random::value(), first);

    int worn = 0;
    for (int i = 0; i < 1000; ++i)
        worn += always.IsWeapon() ? 1 : 0;
    // At a half chance 1000 rolls spread by about 16 around 500, so 60 is a wide margin, and the
    // fixed seed makes the count the same on every run.
    EXPECT_NEAR(worn, 500, 60);
}

}  // namespace
}  // namespace game

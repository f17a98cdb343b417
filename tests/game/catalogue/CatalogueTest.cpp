// Binding records to the saved state, unlocking, paying rewards and switching upgrades.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/Settings.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "game/screens/PopupStack.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using E = Kinds;

// A player who has played before: the save below is on disk when the game starts.
void WriteSave(const GameFixture& game, const PlayerData& data) {
    // Call this after the fixture is made, which gives the save path, and before Start, which
    // reads the file. A failed ASSERT here leaves only this helper, and the calling test runs on.
    engine::Settings::SetInt("firsttime", 1);
    ASSERT_TRUE(SaveFile::WriteDocument(game.savePath(), PlayerDataXml::Serialize(data), nullptr));
}

// Makes one saved gun entry. It is shared because the player's list and the catalogue record bound
// to it use the same object.
std::shared_ptr<GunData::Saved> Gun(E::WEAPON weapon, bool unlocked, bool equipped, int ammo) {
    auto state = std::make_shared<GunData::Saved>();
    state->eWeapon = weapon;
    state->bUnlocked = unlocked;
    state->bEquipped = equipped;
    state->iCurrentAmmo = ammo;
    return state;
}

TEST(Catalogue, AGunMissingFromTheSaveTakesItsDesignerDefaultAndIsWrittenBack) {
    GameFixture game;
    PlayerData saved;
    // Only two guns are in the save, in an order and with a round count that the defaults are not
    // relied on to give.
    saved.LIST_WEAPON = {Gun(E::WEAPON::ak47, true, true, 77),
                         Gun(E::WEAPON::colt_python, true, true, 0)};
    WriteSave(game, saved);
    game.Start();

    PlayerData& player = game.player();
    // The eight guns the save lacked have been added, making one entry for each of the ten in the
    // catalogue.
    ASSERT_EQ(player.LIST_WEAPON.size(), 10u);
    EXPECT_EQ(player.LIST_WEAPON[0]->eWeapon, E::WEAPON::ak47);  // saved entries keep their place
    EXPECT_EQ(player.GetWeapon(E::WEAPON::ak47)->iCurrentAmmo, 77);
    const GunData& stun = *game.weapons().GetWeapon(E::WEAPON::stun_gun);
    // The addresses are compared, not the contents: a change made through the record is at once a
    // change to what will be saved.
    EXPECT_EQ(player.GetWeapon(E::WEAPON::stun_gun), &stun.State());  // shared, not copied
    EXPECT_EQ(stun.State().iCurrentAmmo, stun.ORIGINAL_DATA.iCurrentAmmo);

    // Reading the file again shows that Start wrote the added entries to disk, since the save made
    // above had no stun gun.
    auto reread = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(reread);
    EXPECT_NE(reread->GetWeapon(E::WEAPON::stun_gun), nullptr);
    EXPECT_EQ(reread->GetWeapon(E::WEAPON::ak47)->iCurrentAmmo, 77);
}

TEST(Catalogue, EquippedGunsFollowCatalogueOrderOnceEachHoweverOftenBound) {
    GameFixture game;
    PlayerData saved;
    // The m16 stands before the colt_python here, the reverse of the catalogue, so an expected
    // list led by the colt_python shows whose order wins. The fn_p90 is unlocked but not equipped
    // and must stay out.
    saved.LIST_WEAPON = {Gun(E::WEAPON::m16, true, true, 5),
                         Gun(E::WEAPON::colt_python, true, true, 0),
                         Gun(E::WEAPON::fn_p90, true, false, 5)};
    WriteSave(game, saved);
    game.Start();

    auto names = [&] {
        std::vector<E::WEAPON> out;
        for (GunData* gun : game.weapons().equippedGuns)
            out.push_back(gun->State().eWeapon);
        return out;
    };
    EXPECT_EQ(names(), (std::vector{E::WEAPON::colt_python, E::WEAPON::m16}));
    // Listing again must rebuild the list; if it added to the old one, each gun would appear three
    // times.
    game.weapons().ListEquippedGuns();
    game.weapons().ListEquippedGuns();
    EXPECT_EQ(names(), (std::vector{E::WEAPON::colt_python, E::WEAPON::m16}));
}

// A record only unlocks: it says whether it was locked, and the armory above it shows the
// unlock's reward and saves (ArmoryTest), never the record itself.
TEST(Catalogue, UnlockingTellsWhetherThePieceWasLockedAndNothingMore) {
    GameFixture game;
    game.Start();
    game.world.log().Clear();
    GunData& p90 = *game.weapons().GetWeapon(E::WEAPON::fn_p90);
    // The result tells whether this call changed anything, so a caller can announce a reward once
    // and not again on the second call.
    EXPECT_TRUE(p90.Unlock());
    EXPECT_TRUE(game.player().GetWeapon(E::WEAPON::fn_p90)->bUnlocked) << "the saved state";
    EXPECT_FALSE(p90.Unlock()) << "already unlocked";
    DefenseData& metal = *game.weapons().GetDefense(E::DEFENSE::metal);
    EXPECT_TRUE(metal.Unlock());
    // A step is given first, so that a popup or save put off to the next frame would be caught as
    // well.
    game.world.Step();
    EXPECT_FALSE(game.services().popups().IsShowing(PopupStack::POP_UP::reward));
    EXPECT_EQ(game.saves(), 0u);

    // The reward each kind's unlock announces.
    EXPECT_EQ(GunData::UnlockReward(E::WEAPON::fn_p90), E::REWARD::unlock_gun_ar15);
    EXPECT_EQ(DefenseData::UnlockReward(E::DEFENSE::metal), E::REWARD::unlock_defense_metal);
    // The home defence has no unlock reward, so callers have to handle an empty result.
    EXPECT_EQ(DefenseData::UnlockReward(E::DEFENSE::home), std::nullopt);
}

TEST(Catalogue, UnlockByLevelNeverOpensACoinOnlyGun) {
    GameFixture game;
    game.Start();
    GunData& shotgun = *game.weapons().GetWeapon(E::WEAPON::shotgun);
    GunData& bazoka = *game.weapons().GetWeapon(E::WEAPON::bazoka);
    shotgun.iLevelToUnlock = 3;
    // The level needed is set to 0, which any player has passed, so only the coin flag can be what
    // keeps this gun shut.
    bazoka.bIsOnlyCoinUnlock = true;
    bazoka.iLevelToUnlock = 0;
    EXPECT_FALSE(shotgun.UnlockWithLevels(2));
    EXPECT_FALSE(shotgun.IsUnlocked());
    // Reaching the level exactly is enough: 2 is short of 3, and 3 opens it. Asking again returns
    // false because nothing was newly unlocked.
    EXPECT_TRUE(shotgun.UnlockWithLevels(3));
    EXPECT_FALSE(shotgun.UnlockWithLevels(3)) << "once";
    EXPECT_FALSE(bazoka.UnlockWithLevels(45));
    EXPECT_TRUE(shotgun.IsUnlocked());
    EXPECT_FALSE(bazoka.IsUnlocked());
}

TEST(Catalogue, RewardsPayGemsOrSupportsAndSave) {
    using S = E::SUPPORT;
    struct Case {
        E::REWARD reward;
        int value;
        int gems;
        std::array<int, 4> supports;  // grenade, freeze, poison, big bomb
        bool pays;
    };
    // A gift pack gives one of each support it holds and ignores the value, so 9 still pays a
    // single grenade. The check-in rewards pay the value itself, so 3 gives three grenades. An
    // unlock reward and a number outside the enum pay nothing.
    const Case cases[] = {
        {E::REWARD::ads_free_gem, 20, 20, {0, 0, 0, 0}, true},
        {E::REWARD::ads_gift_pack_1, 9, 0, {1, 0, 0, 0}, true},
        {E::REWARD::ads_gift_pack_2, 9, 0, {0, 1, 1, 0}, true},
        {E::REWARD::ads_gift_pack_4, 7, 0, {1, 1, 1, 1}, true},
        {E::REWARD::check_in_d3_grenade, 3, 0, {3, 0, 0, 0}, true},
        {E::REWARD::check_in_d8_bigbomb, 2, 0, {0, 0, 0, 2}, true},
        {E::REWARD::check_in_d36_gem, 50, 50, {0, 0, 0, 0}, true},
        {E::REWARD::unlock_gun_m16, 40, 0, {0, 0, 0, 0}, false},
        {static_cast<E::REWARD>(99), 40, 0, {0, 0, 0, 0}, false},
    };
    GameFixture game;
    game.Start();
    const S kinds[] = {S::grenade, S::freeze, S::poison, S::big_bomb};
    for (const Case& c : cases) {
        PlayerData& player = game.player();
        // One game runs through all the cases and its totals build up, so each case compares with
        // what the player held just before it.
        std::array<int, 4> before{};
        for (int i = 0; i < 4; ++i)
            before[i] = player.GetSupport(kinds[i])->iCurrentValue;
        int gems = player.iGem;
        std::size_t saves = game.saves();

        RewardData reward;
        reward.eReward = c.reward;
        reward.iValue = c.value;
        // The second argument is the gem count of a victory and the third doubles it; none of
        // these rewards is a victory, so they are 0 and false.
        const bool paid = game.manager().TakeReward(reward, 0, false);
        game.world.Step();

        SCOPED_TRACE(std::string(EnumName(c.reward)));
        EXPECT_EQ(player.iGem - gems, c.gems);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(player.GetSupport(kinds[i])->iCurrentValue - before[i], c.supports[i]);
        }
        EXPECT_EQ(paid, c.pays);
        // The record can be asked beforehand whether it pays, and its answer has to match what
        // taking it returned.
        EXPECT_EQ(reward.Pays(), c.pays);
        EXPECT_EQ(game.saves(), saves + 1) << "taking a reward saves, whatever it paid";
    }
}

// Every way a victory is paid (the reward popup, a battle won through the screens) comes
// here: the share of the line left of the record's gems, truncated, never below the least,
// and doubled once the video was watched; with no line standing, the least.
TEST(Catalogue, AVictoryPaysItsShareOfTheLineLeftAndNeverLessThanTheLeast) {
    using R = E::REWARD;
    struct Case {
        R reward;
        int value;  // 0: the designers' own
        std::optional<float> share;
        bool doubled;
        int gems;
    };
    // The least is applied before doubling: nightmare's 100 x 0.05 = 5 is raised to 10 and then
    // doubled to 20, where doubling first would give only 10. Likewise 500 x 0.01 = 5 pays 10.
    const Case cases[] = {
        // The designers' victories: easy 500, normal 100, nightmare 100 at a whole line.
        {R::victory_gem_easy, 0, 1.0f, false, 500},
        {R::victory_gem_normal, 0, 1.0f, false, 100},
        {R::victory_gem_nightmate, 0, 0.5f, false, 50},
        {R::victory_gem_normal, 0, 0.37f, false, 37},
        {R::victory_gem_easy, 0, 0.01f, false, 10},
        {R::victory_gem_normal, 0, 0.03f, false, 10},
        {R::victory_gem_normal, 0, 0.0f, false, 10},
        {R::victory_gem_easy, 100, 0.37f, false, 37},
        {R::victory_gem_normal, 100, 0.37f, true, 74},
        {R::victory_gem_nightmate, 100, 0.05f, false, 10},
        {R::victory_gem_nightmate, 100, 0.05f, true, 20},  // the least, doubled
        {R::victory_gem_easy, 500, 1.0f, false, 500},
        {R::victory_gem_easy, 500, std::nullopt, false, RewardData::kMinimumVictoryGem},
    };
    GameFixture game;
    game.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.reward)) + " of " + std::to_string(c.value) + " at " +
                     (c.share ? std::to_string(*c.share) : "no line"));
        // This is a copy, so setting the value below leaves the catalogue's own reward as the
        // designers wrote it for the later cases.
        RewardData reward = *game.gameCatalogue().GetReward(c.reward);
        if (c.value) reward.iValue = c.value;
        const int gems = game.player().iGem;
        const std::size_t saves = game.saves();
        // What the reward popup counts while the battle stands, and pays when it is taken.
        const int victoryGem = reward.GetVictoryGem(c.share);
        EXPECT_TRUE(game.manager().TakeReward(reward, victoryGem, c.doubled));
        game.world.Step();
        EXPECT_EQ(game.player().iGem - gems, c.gems);
        EXPECT_EQ(game.saves(), saves + 1);
    }
    // Just the last case has no line. The case with a share of 0 also pays the least but must not
    // log this.
    EXPECT_EQ(game.world.log().Count("no defence line is standing"), 1u);
}

TEST(Catalogue, AnUpgradeSwitchLivesInTheSavedEntry) {
    GameFixture game;
    PlayerData saved;
    auto on = std::make_shared<UpgradeData::Saved>();
    on->eUpgrade = E::KIND_OF_UPGRADE::freeze_time50;
    on->bEquipped = true;
    // Only this upgrade is in the save, already switched on, so the record has to take its state
    // from there.
    saved.LIST_UPGRADE = {on};
    WriteSave(game, saved);
    game.Start();

    UpgradeData& freeze = *game.upgrades().GetUpgrade(E::KIND_OF_UPGRADE::freeze_time50);
    UpgradeData& grenade = *game.upgrades().GetUpgrade(E::KIND_OF_UPGRADE::grenade_range25);
    EXPECT_TRUE(freeze.IsOn());
    // The bound record keeps a state of its own; switching writes the saved entry.
    EXPECT_NE(&freeze.State(), game.player().GetUpgrade(E::KIND_OF_UPGRADE::freeze_time50));
    // Removing through the record must reach the saved entry, or the switch would come back on at
    // the next start.
    freeze.Remove();
    EXPECT_FALSE(game.player().GetUpgrade(E::KIND_OF_UPGRADE::freeze_time50)->bEquipped);

    // All are switched off first, so the total below comes from the two upgrades given stars here.
    for (UpgradeData& u : game.upgrades().LIST_UPGRADE_IN_GAME)
        u.Remove();
    freeze.iStar = 4;
    grenade.iStar = 7;
    // Switching off, on and on again must count the upgrade once: 4 + 7 = 11, where adding at each
    // call would give more.
    freeze.Upgrade();
    freeze.Remove();
    freeze.Upgrade();
    freeze.Upgrade();
    grenade.Upgrade();
    EXPECT_EQ(game.upgrades().GetTotalStarEquipped(), 11);
}

}  // namespace
}  // namespace game

// Binding records to the saved state, unlocking, paying rewards and switching upgrades.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Settings.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using E = Kinds;

// A player who has played before: the save below is on disk when the game starts.
void WriteSave(const GameFixture& game, const PlayerData& data) {
    engine::Settings::SetInt("firsttime", 1);
    ASSERT_TRUE(SaveFile::WriteDocument(game.savePath(), PlayerDataXml::Serialize(data), nullptr));
}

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
    saved.LIST_WEAPON = {Gun(E::WEAPON::ak47, true, true, 77),
                         Gun(E::WEAPON::colt_python, true, true, 0)};
    WriteSave(game, saved);
    game.Start();

    PlayerData& player = game.player();
    ASSERT_EQ(player.LIST_WEAPON.size(), 10u);
    EXPECT_EQ(player.LIST_WEAPON[0]->eWeapon, E::WEAPON::ak47);  // saved entries keep their place
    EXPECT_EQ(player.GetWeapon(E::WEAPON::ak47)->iCurrentAmmo, 77);
    const GunData& stun = *game.weapons().GetWeapon(E::WEAPON::stun_gun);
    EXPECT_EQ(player.GetWeapon(E::WEAPON::stun_gun), &stun.State());  // shared, not copied
    EXPECT_EQ(stun.State().iCurrentAmmo, stun.ORIGINAL_DATA.iCurrentAmmo);

    auto reread = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(reread);
    EXPECT_NE(reread->GetWeapon(E::WEAPON::stun_gun), nullptr);
    EXPECT_EQ(reread->GetWeapon(E::WEAPON::ak47)->iCurrentAmmo, 77);
}

TEST(Catalogue, EquippedGunsFollowCatalogueOrderOnceEachHoweverOftenBound) {
    GameFixture game;
    PlayerData saved;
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
    game.weapons().GetWeapon(E::WEAPON::m16)->Init();
    game.weapons().Init();
    EXPECT_EQ(names(), (std::vector{E::WEAPON::colt_python, E::WEAPON::m16}));
}

TEST(Catalogue, UnlockingShowsTheUnlockRewardOnlyForALockedPiece) {
    GameFixture game;
    game.Start();
    int saves = game.hostCalls;
    GunData& p90 = *game.weapons().GetWeapon(E::WEAPON::fn_p90);
    p90.SetUnlocked(true);
    ASSERT_EQ(game.rewardPopups, 1);
    ASSERT_NE(game.shownRewards[0], nullptr);
    EXPECT_EQ(game.shownRewards[0]->eReward, E::REWARD::unlock_gun_ar15);
    EXPECT_TRUE(game.player().GetWeapon(E::WEAPON::fn_p90)->bUnlocked);

    p90.SetUnlocked(true);   // already unlocked
    p90.SetUnlocked(false);  // locks without a popup
    EXPECT_EQ(game.rewardPopups, 1);
    EXPECT_FALSE(p90.IsUnlocked());

    game.weapons().GetDefense(E::DEFENSE::metal)->SetUnlocked(true);
    EXPECT_EQ(game.shownRewards.back()->eReward, E::REWARD::unlock_defense_metal);
    DefenseData& home = *game.weapons().GetDefense(E::DEFENSE::home);
    home.SetUnlocked(false);
    home.SetUnlocked(true);  // home has no reward record: the popup gets none
    EXPECT_EQ(game.rewardPopups, 3);
    EXPECT_EQ(game.shownRewards.back(), nullptr);
    EXPECT_EQ(game.hostCalls, saves) << "writing bUNLOCKED must not save";
}

TEST(Catalogue, UnlockByLevelNeverOpensACoinOnlyGun) {
    GameFixture game;
    game.Start();
    GunData& shotgun = *game.weapons().GetWeapon(E::WEAPON::shotgun);
    GunData& bazoka = *game.weapons().GetWeapon(E::WEAPON::bazoka);
    shotgun.iLevelToUnlock = 3;
    bazoka.bIsOnlyCoinUnlock = true;
    bazoka.iLevelToUnlock = 0;
    game.player().LIST_STAR = {3, 3};
    shotgun.CheckUnlockWithLevel();
    EXPECT_FALSE(shotgun.IsUnlocked());
    EXPECT_EQ(game.rewardPopups, 0);

    int saves = game.hostCalls;
    game.player().LIST_STAR = {3, 3, 1};
    shotgun.CheckUnlockWithLevel();
    bazoka.CheckUnlockWithLevel();
    EXPECT_TRUE(shotgun.IsUnlocked());
    EXPECT_FALSE(bazoka.IsUnlocked());
    EXPECT_EQ(game.rewardPopups, 1);
    EXPECT_EQ(game.hostCalls, saves + 1);
}

TEST(Catalogue, RewardsPayGemsOrSupportsAndSave) {
    using S = E::SUPPORT;
    struct Case {
        E::REWARD reward;
        int value;
        float share;
        bool doubled;
        int gems;
        std::array<int, 4> supports;  // grenade, freeze, poison, big bomb
        bool sound;
    };
    const Case cases[] = {
        {E::REWARD::ads_free_gem, 20, 1, false, 20, {0, 0, 0, 0}, true},
        {E::REWARD::ads_gift_pack_1, 9, 1, false, 0, {1, 0, 0, 0}, true},
        {E::REWARD::ads_gift_pack_2, 9, 1, false, 0, {0, 1, 1, 0}, true},
        {E::REWARD::ads_gift_pack_4, 7, 1, false, 0, {1, 1, 1, 1}, true},
        {E::REWARD::check_in_d3_grenade, 3, 1, false, 0, {3, 0, 0, 0}, true},
        {E::REWARD::check_in_d8_bigbomb, 2, 1, false, 0, {0, 0, 0, 2}, true},
        {E::REWARD::check_in_d36_gem, 50, 1, false, 50, {0, 0, 0, 0}, true},
        {E::REWARD::unlock_gun_m16, 40, 1, false, 0, {0, 0, 0, 0}, false},
        {E::REWARD::victory_gem_easy, 100, 0.37f, false, 37, {0, 0, 0, 0}, true},
        {E::REWARD::victory_gem_normal, 100, 0.37f, true, 74, {0, 0, 0, 0}, true},
        {E::REWARD::victory_gem_nightmate, 100, 0.05f, false, 10, {0, 0, 0, 0}, true},
        {E::REWARD::victory_gem_nightmate, 100, 0.05f, true, 20, {0, 0, 0, 0}, true},
        {static_cast<E::REWARD>(99), 40, 1, false, 0, {0, 0, 0, 0}, false},
    };
    GameFixture game;
    game.Start();
    const S kinds[] = {S::grenade, S::freeze, S::poison, S::big_bomb};
    for (const Case& c : cases) {
        PlayerData& player = game.player();
        std::array<int, 4> before{};
        for (int i = 0; i < 4; ++i)
            before[i] = player.GetSupport(kinds[i])->iCurrentValue;
        int gems = player.iGem;
        int saves = game.hostCalls;
        game.sounds.clear();
        game.defenseShare = c.share;
        game.victoryDoubled = c.doubled;

        RewardData reward;
        reward.eReward = c.reward;
        reward.iValue = c.value;
        reward.GetReward();

        SCOPED_TRACE(std::string(EnumName(c.reward)));
        EXPECT_EQ(player.iGem - gems, c.gems);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(player.GetSupport(kinds[i])->iCurrentValue - before[i], c.supports[i]);
        }
        EXPECT_EQ(game.sounds.size(), c.sound ? 1u : 0u);
        EXPECT_EQ(game.hostCalls, saves + 1);
    }
}

TEST(Catalogue, AVictoryWithoutADefenceLinePaysTheLeast) {
    GameFixture game;
    game.Start();
    game.defenseShare.reset();
    RewardData reward;
    reward.eReward = E::REWARD::victory_gem_easy;
    reward.iValue = 500;
    EXPECT_EQ(reward.GetVictoryGem(), RewardData::kMinimumVictoryGem);
    EXPECT_EQ(reward.GetVictoryGem(1.0f), 500);
}

TEST(Catalogue, AnUpgradeSwitchLivesInTheSavedEntry) {
    GameFixture game;
    PlayerData saved;
    auto on = std::make_shared<UpgradeData::Saved>();
    on->eUpgrade = E::KIND_OF_UPGRADE::freeze_time50;
    on->bEquipped = true;
    saved.LIST_UPGRADE = {on};
    WriteSave(game, saved);
    game.Start();

    UpgradeData& freeze = *game.upgrades().GetUpgrade(E::KIND_OF_UPGRADE::freeze_time50);
    UpgradeData& grenade = *game.upgrades().GetUpgrade(E::KIND_OF_UPGRADE::grenade_range25);
    EXPECT_TRUE(freeze.IsOn());
    // The bound record keeps a state of its own; switching writes the saved entry.
    EXPECT_NE(&freeze.State(), game.player().GetUpgrade(E::KIND_OF_UPGRADE::freeze_time50));
    freeze.Remove();
    EXPECT_FALSE(game.player().GetUpgrade(E::KIND_OF_UPGRADE::freeze_time50)->bEquipped);

    for (UpgradeData& u : game.upgrades().LIST_UPGRADE_IN_GAME)
        u.Remove();
    freeze.iStar = 4;
    grenade.iStar = 7;
    freeze.Upgrade();
    freeze.Remove();
    freeze.Upgrade();
    freeze.Upgrade();
    grenade.Upgrade();
    EXPECT_EQ(game.upgrades().GetTotalStarEquipped(), 11);
}

}  // namespace
}  // namespace game

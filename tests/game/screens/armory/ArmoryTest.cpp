// The armory as a player uses it, through the scenario runner on the real screen from a seeded
// save: what each purchase costs and refuses, unlocking by level, the top level, stock limits,
// the two equip bars, the tutorial's gate, what is saved when, and the battle it starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "game/battle/LevelDriver.h"
#include "game/catalogue/LevelData.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/popups/RewardPopup.h"
#include "tests/game/screens/armory/ArmoryFixture.h"
#include "tests/support/StandInTutor.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using E = Kinds;
using SOUND = ArmoryFixture::SOUND;
using Save = ArmoryFixture::Save;
using Lines = std::vector<std::string>;

GunData::Saved Owned(E::WEAPON gun, int ammo, E::ITEM_LEVEL level = E::ITEM_LEVEL::level_1) {
    return ArmoryFixture::Owned(gun, ammo, level);
}

DefenseData::Saved OwnedDefense(E::DEFENSE defense, E::ITEM_LEVEL level = E::ITEM_LEVEL::level_1) {
    return ArmoryFixture::OwnedDefense(defense, level);
}

// Looks for the sound anywhere in the list, for tests where other sounds may come before or after
// it.
bool Heard(const std::vector<SOUND>& sounds, SOUND sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

// Gives null when no such button is on the screen.
engine::Button* Button(ArmoryFixture& armory, std::string_view path) {
    return testing_support::WidgetFinder::Find<engine::Button>(armory.armory().gameObject(), path);
}

engine::GameObject* ObjectOn(ArmoryFixture& armory, std::string_view path) {
    return testing_support::WidgetFinder::FindObject(armory.armory().gameObject(), path);
}

// The picture a button or image shows.
std::string Face(const engine::GameObject* part) {
    // No part, no image and no sprite all give an empty name, so a missing picture shows up as a
    // failed comparison and not as a crash.
    auto* image = part ? part->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : std::string();
}
std::string Face(const engine::Component* part) {
    return Face(part ? &part->gameObject() : nullptr);
}

// A missing widget gives "<missing>" and not an empty string, because some tests expect a label
// that exists and is empty.
std::string Text(ArmoryFixture& armory, std::string_view path) {
    auto* text =
        testing_support::WidgetFinder::Find<engine::Text>(armory.armory().gameObject(), path);
    return text ? text->text() : std::string("<missing>");
}

std::string Caption(ArmoryFixture& armory, std::string_view path) {
    return Text(armory, std::string(path) + "/Caption");
}

// A part of a row, by its name.
engine::GameObject* PartOf(const engine::Component& row, std::string_view name) {
    return testing_support::WidgetFinder::FindObject(row.gameObject(), name);
}

// Slot `k` of an equip bar, from 1.
engine::Button& Slot(ArmoryFixture& armory, const char* bar, std::size_t k) {
    // The slot number is used as the child index as it is, so slot 1 is the bar's second child.
    // Its first child is not counted as a slot. Tab below differs: there tab 1 is child 0.
    return *ObjectOn(armory, bar)
                ->transform()
                .GetChild(k)
                ->gameObject()
                .GetComponent<engine::Button>();
}

// Tab `k` of the armory, from 1.
engine::Button& Tab(ArmoryFixture& armory, std::size_t k) {
    return *ObjectOn(armory, "tabs")
                ->transform()
                .GetChild(k - 1)
                ->gameObject()
                .GetComponent<engine::Button>();
}

// The gun the detail panel shows is the one of this row.
bool Shows(ArmoryFixture& armory, std::size_t row) {
    // Rows count from 0 here, while script lines count from 1: Shows(armory, 3) goes with "press
    // buThis#4". The guns are told apart by their names on the panel.
    return Text(armory, "m_MainPanelWeapon/txtWeaponName") ==
           armory.armory().guns().rows()[row]->gun()->strNAME;
}

// Keeps the order of equippedGuns, which is the order of equipping and need not be the order of
// the slots in the bar.
std::vector<E::WEAPON> Equipped(ArmoryFixture& armory) {
    std::vector<E::WEAPON> guns;
    for (GunData* gun : armory.game.weapons().equippedGuns)
        guns.push_back(gun->State().eWeapon);
    return guns;
}

// What the records charge, whatever the designers set.
using Price = std::function<int(ArmoryFixture&)>;

// The price of the step from the current level to the next. It changes once the upgrade is bought,
// so a test has to read it before pressing the button.
int UpgradePrice(ArmoryFixture& a, E::DEFENSE defense) {
    DefenseData& record = a.Defense(defense);
    return record.GetPriceToUpgrade(record.State().eLevel);
}

int UpgradePrice(ArmoryFixture& a, E::WEAPON gun) {
    GunData& record = a.Gun(gun);
    return record.GetPriceToUpgrade(record.State().eLevel);
}

// Runs each kind of purchase twice, with exactly its price and with one gem less. The prices come
// from the records, so the cases hold when the designers change them.
TEST(Armory, EachPurchaseWithEnoughGemsPaysAndShortOfOneGemShowsTheNoticeAndChangesNothing) {
    struct Case {
        const char* what;
        Save save;
        Lines lines;
        Price price;
        // Reads the one number the purchase should change: a level, a stock, or 0 and 1 for owned
        // or not.
        std::function<int(ArmoryFixture&)> bought;
        // How far that number moves when the purchase goes through.
        int change;
        SOUND sound;
    };
    const auto level = [](GunData& gun) { return EnumValue(gun.State().eLevel); };
    const Case cases[] = {
        {"gun unlocked",
         {},
         {"press buThis#4", "press buUnlockNow"},
         [](ArmoryFixture& a) { return a.Gun(E::WEAPON::fn_p90).iPriceToUnlock; },
         [](ArmoryFixture& a) { return int{a.Gun(E::WEAPON::fn_p90).IsUnlocked()}; },
         1,
         SOUND::ui_purchase},
        {"gun upgraded",
         {},
         {"press buUpgrade"},
         [](ArmoryFixture& a) { return UpgradePrice(a, E::WEAPON::colt_python); },
         [&](ArmoryFixture& a) { return level(a.Gun(E::WEAPON::colt_python)); },
         1,
         SOUND::ui_upgrade},
        {"ammunition",
         {.guns = {Owned(E::WEAPON::fn_p90, 150)}},
         {"press buThis#4", "press buBuyAmmo"},
         [](ArmoryFixture& a) { return a.Gun(E::WEAPON::fn_p90).iPriceToBuyAmmo; },
         [](ArmoryFixture& a) { return a.Gun(E::WEAPON::fn_p90).State().iCurrentAmmo; },
         1000,
         SOUND::ui_purchase},
        {"defence unlocked",
         {},
         {"press buPanel#2", "press buThis#2", "press buUnlockNow"},
         [](ArmoryFixture& a) { return a.Defense(E::DEFENSE::metal).iPriceToUnlock; },
         [](ArmoryFixture& a) { return int{a.Defense(E::DEFENSE::metal).IsUnlocked()}; },
         1,
         SOUND::ui_purchase},
        {"defence upgraded",
         {},
         {"press buPanel#2", "press buUpgrade"},
         [](ArmoryFixture& a) { return UpgradePrice(a, E::DEFENSE::home); },
         [](ArmoryFixture& a) { return EnumValue(a.Defense(E::DEFENSE::home).State().eLevel); },
         1,
         SOUND::ui_upgrade},
        {"support",
         {},
         {"press buPanel#3", "press buBuy"},
         [](ArmoryFixture& a) { return a.Support(E::SUPPORT::grenade).iPrice; },
         [](ArmoryFixture& a) { return a.Support(E::SUPPORT::grenade).State().iCurrentValue; },
         1,
         SOUND::ui_purchase},
    };
    for (const Case& c : cases) {
        // A new armory is built for each run, so the purchase that succeeds leaves nothing behind
        // for the one that is refused.
        for (bool enough : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (enough ? ", enough gems" : ", one gem short"));
            ArmoryFixture armory(c.save);
            const int price = c.price(armory);
            // With a price of 0, one gem short would be -1 gems and the refusal would prove
            // nothing.
            ASSERT_GT(price, 0);
            // Replaces the gems from the save, since the price is known only once the armory and
            // its records exist.
            armory.game.player().iGem = enough ? price : price - 1;
            const int before = c.bought(armory);
            armory.Play(c.lines);
            if (enough) {
                EXPECT_EQ(armory.gems(), 0);
                // For ammunition this is 150 + 1000 = 1150 rounds; for an unlock it is 0 + 1.
                EXPECT_EQ(c.bought(armory), before + c.change);
                EXPECT_TRUE(Heard(armory.sounds(), c.sound));
                EXPECT_FALSE(armory.noGemNotice());
            } else {
                EXPECT_EQ(armory.gems(), price - 1);
                EXPECT_EQ(c.bought(armory), before);
                EXPECT_TRUE(armory.noGemNotice());
                // The refusal ends on the plain click, not on ui_cannot, which other tests hear
                // when a limit is reached.
                EXPECT_EQ(armory.sounds().back(), SOUND::ui_click_next);
                EXPECT_FALSE(Heard(armory.sounds(), c.sound));
            }
        }
    }
}

// Follows the P90 from locked to bought. The row and the detail panel each hold a picture of the
// gun, so the grey icon is checked in both places.
TEST(Armory, ALockedGunShowsGreyUntilItIsBoughtAndThenItsOwnColoursAndEquipButton) {
    ArmoryFixture armory({.gems = 500});
    // Row index 3 is the row that "press buThis#4" selects.
    GunRow& row = *armory.armory().guns().rows()[3];
    // The lock is hidden by its colour's alpha, so the test reads that and not whether the object
    // is active.
    auto lock = [&row] { return PartOf(row, "imaLock")->GetComponent<engine::Image>()->color().a; };
    armory.Play({"press buThis#4"});
    EXPECT_EQ(Face(PartOf(row, "imaIcon")), "icons/gun_fn_p90_gray");
    EXPECT_EQ(Face(ObjectOn(armory, "m_MainPanelWeapon/imaWeaponIcon")), "icons/gun_fn_p90_gray");
    EXPECT_FLOAT_EQ(lock(), 1.0f);
    // A locked gun's equip button is inactive. This also matters to scripts that pick an equip
    // button by number.
    EXPECT_FALSE(PartOf(row, "buEquip")->activeSelf());
    EXPECT_EQ(Text(armory, "txtUnlocked"), "待解锁 1");

    armory.Play({"press buUnlockNow"});
    EXPECT_EQ(Face(PartOf(row, "imaIcon")), "icons/gun_fn_p90");
    EXPECT_FLOAT_EQ(lock(), 0.0f);
    EXPECT_TRUE(PartOf(row, "buEquip")->activeSelf());
    EXPECT_EQ(Text(armory, "txtUnlocked"), "状态:解锁");
    // The gun's unlock is announced on the reward popup.
    ASSERT_TRUE(armory.game.ui().IsShowing(ArmoryFixture::POP_UP::reward));
    // The reward that announces fn_p90 is named unlock_gun_ar15; the test of unlocking by levels
    // pairs the two in the same way.
    EXPECT_EQ(armory.game.rewardPopup().shown()->eReward, E::REWARD::unlock_gun_ar15);
}

// Nothing is pressed here: opening the armory unlocks, announces and saves. With no levels won,
// only the starting gun and the sandbags are owned and no reward is shown.
TEST(Armory, GunsAndDefencesUnlockByTheLevelsWonAsTheArmoryOpensWithTheirRewardAndAreSaved) {
    using W = E::WEAPON;
    using D = E::DEFENSE;
    struct Case {
        int levelsWon;
        std::vector<W> guns;  // owned afterwards
        std::vector<D> defenses;
        // Several unlocks can come at one opening, and the popup is checked for the last. With 16
        // or 45 levels both guns and defences unlock, and the last one shown is the thorn's.
        std::optional<E::REWARD> shown;  // the last unlock announced
    };
    const Case cases[] = {
        {0, {W::colt_python}, {D::home}, std::nullopt},
        {1, {W::colt_python, W::fn_p90}, {D::home}, E::REWARD::unlock_gun_ar15},
        {6,
         {W::colt_python, W::shotgun, W::fn_p90, W::ak47},
         {D::home},
         E::REWARD::unlock_gun_ak47},
        {16,
         {W::colt_python, W::shotgun, W::shotgun2barrel, W::fn_p90, W::ak47, W::m16},
         {D::home, D::metal, D::thorn},
         E::REWARD::unlock_defense_thorn},
        // The bazooka is sold for gems only.
        {45,
         {W::colt_python, W::shotgun, W::shotgun2barrel, W::fn_p90, W::ak47, W::m16, W::m134,
          W::firegun, W::stun_gun},
         {D::home, D::metal, D::thorn},
         E::REWARD::unlock_defense_thorn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("levels won: " + std::to_string(c.levelsWon));
        ArmoryFixture armory({.levelsWon = c.levelsWon});
        // Read from the file and not from the live records, so an unlock that was not saved would
        // fail.
        PlayerData saved = armory.saved();
        std::vector<W> owned;
        for (const auto& gun : saved.LIST_WEAPON) {
            if (gun->bUnlocked) owned.push_back(gun->eWeapon);
        }
        // Sorted by enum value, so the expected guns have to be listed in enum order. The defences
        // below are not sorted and have to be listed in the order of the save.
        std::sort(owned.begin(), owned.end());
        EXPECT_EQ(owned, c.guns);
        std::vector<D> defenses;
        for (const auto& defense : saved.LIST_DEFENSE) {
            if (defense->bUnlocked) defenses.push_back(defense->eDefense);
        }
        EXPECT_EQ(defenses, c.defenses);
        // Also checks that no reward appears when nothing was unlocked.
        EXPECT_EQ(armory.game.ui().IsShowing(ArmoryFixture::POP_UP::reward), c.shown.has_value());
        if (c.shown) {
            ASSERT_TRUE(armory.game.rewardPopup().shown());
            EXPECT_EQ(armory.game.rewardPopup().shown()->eReward, *c.shown);
        }
    }
}

// Starts one step below the top. The first press buys the seventh level and the second has to cost
// nothing, though plenty of gems are left.
TEST(Armory, TheLastLevelIsBoughtOnceAndThenTheUpgradeButtonRefuses) {
    struct Case {
        const char* what;
        Save save;
        Lines open;
        Price price;  // of the sixth level to the seventh
        // The caption of the button at the top level; guns and defences use different words for
        // it.
        const char* top;
    };
    const Case cases[] = {
        {"gun",
         {.guns = {Owned(E::WEAPON::fn_p90, 150, E::ITEM_LEVEL::level_6)}},
         {"press buThis#4"},
         [](ArmoryFixture& a) { return UpgradePrice(a, E::WEAPON::fn_p90); },
         "最高等级"},
        {"defence",
         {.defenses = {OwnedDefense(E::DEFENSE::home, E::ITEM_LEVEL::level_6)}},
         {"press buPanel#2"},
         [](ArmoryFixture& a) { return UpgradePrice(a, E::DEFENSE::home); },
         "最大"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is const, so the gems are set on a copy.
        Save save = c.save;
        save.gems = 5000;
        ArmoryFixture armory(save);
        // Read while the record is still at level 6, because the purchase changes the level the
        // price is looked up by.
        const int price = c.price(armory);
        ASSERT_GT(price, 0);
        armory.Play(c.open);
        EXPECT_EQ(Caption(armory, "buUpgrade"), "强化");
        armory.Play({"press buUpgrade"});
        EXPECT_EQ(armory.gems(), 5000 - price);
        // Leaves only the refused press to be heard, which allows an exact comparison.
        armory.ForgetSounds();
        armory.Play({"press buUpgrade"});
        EXPECT_EQ(armory.gems(), 5000 - price);
        EXPECT_EQ(armory.sounds(), std::vector<SOUND>{SOUND::ui_cannot});
        // Both panels have a buUpgrade, so the full path picks the right one. Making a std::string
        // compares the text and not the pointers.
        const std::string upgrade = c.what == std::string("gun") ? "m_MainPanelWeapon/buUpgrade"
                                                                 : "m_MainPanelDefense/buUpgrade";
        EXPECT_EQ(Caption(armory, upgrade), c.top);
        EXPECT_EQ(Face(ObjectOn(armory, upgrade)), "ui/button_gray");
    }
}

// Each case makes one purchase from a chosen stock. A purchase that would pass the limit stops at
// it, and a full stock then has to refuse the next press.
TEST(Armory, AmmunitionAndSupportsAreBoughtUpToTheirLimitAndNoFurther) {
    using W = E::WEAPON;
    struct Case {
        const char* what;
        Save save;
        Lines open;
        const char* buy;
        std::function<int(ArmoryFixture&)> stock;
        int paid;
        int after;
        bool full;
    };
    // Makes a reader for the given gun's ammunition. The gun is captured by value, so the reader
    // stays valid after this call returns.
    const auto ammo = [](W gun) {
        return [gun](ArmoryFixture& a) { return a.Gun(gun).State().iCurrentAmmo; };
    };
    // The same for a support's stock.
    const auto held = [](E::SUPPORT support) {
        return [support](ArmoryFixture& a) { return a.Support(support).State().iCurrentValue; };
    };
    // The P90 holds 2000 rounds: from 1000 one purchase of 1000 fills it, from 900 it reaches 1900
    // and the button stays open. The big bomb goes from 3 to 4 with one place still free.
    const Case cases[] = {
        // 1 gem buys 1000 rounds: 7 missing cost 0.007 gems, paid as 1.
        {"7 rounds short",
         {.guns = {Owned(W::fn_p90, 1993)}},
         {"press buThis#4"},
         "buBuyAmmo",
         ammo(W::fn_p90),
         1,
         2000,
         true},
        {"a whole purchase short",
         {.guns = {Owned(W::fn_p90, 1000)}},
         {"press buThis#4"},
         "buBuyAmmo",
         ammo(W::fn_p90),
         1,
         2000,
         true},
        {"more than a purchase short",
         {.guns = {Owned(W::fn_p90, 900)}},
         {"press buThis#4"},
         "buBuyAmmo",
         ammo(W::fn_p90),
         1,
         1900,
         false},
        // 1 gem buys 200 shells: 150 missing cost 0.75, paid as 1.
        {"150 shells short",
         {.guns = {Owned(W::shotgun, 250)}},
         {"press buThis#2"},
         "buBuyAmmo",
         ammo(W::shotgun),
         1,
         400,
         true},
        {"a grenade short",
         {.supports = {{E::SUPPORT::grenade, 9}}},
         {"press buPanel#3"},
         "buBuy",
         held(E::SUPPORT::grenade),
         30,
         10,
         true},
        {"two big bombs short",
         {.supports = {{E::SUPPORT::big_bomb, 3}}},
         {"press buPanel#3", "press buThis#4"},
         "buBuy",
         held(E::SUPPORT::big_bomb),
         80,
         4,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save save = c.save;
        // Far more than any case costs, so a refusal can only come from the limit.
        save.gems = 1000;
        ArmoryFixture armory(save);
        armory.Play(c.open);
        armory.Play({std::string("press ") + c.buy});
        EXPECT_EQ(armory.gems(), 1000 - c.paid);
        EXPECT_EQ(c.stock(armory), c.after);
        // Compares two truths, so a stock that is not full also has to show some other caption.
        EXPECT_EQ(Caption(armory, c.buy) == "最大", c.full);
        // With room left, a second press would buy again, so only the full cases go on to the
        // refusal.
        if (!c.full) continue;
        EXPECT_EQ(Face(Button(armory, c.buy)), "ui/button_gray");
        armory.ForgetSounds();
        armory.Play({std::string("press ") + c.buy});
        EXPECT_EQ(armory.gems(), 1000 - c.paid);
        EXPECT_EQ(c.stock(armory), c.after);
        EXPECT_EQ(armory.sounds(), std::vector<SOUND>{SOUND::ui_cannot});
    }
}

// The starting gun is the one shown when the armory opens, so nothing has to be selected first.
// Its ammunition label exists but is empty, both in the detail and in the equip bar.
TEST(Armory, TheStartingGunShowsNoAmmunitionAndSellsNone) {
    ArmoryFixture armory({.gems = 1000});
    EXPECT_EQ(Text(armory, "txtAmmo"), "");
    EXPECT_EQ(Caption(armory, "buBuyAmmo"), "最大");
    EXPECT_EQ(Text(armory, "m_mainEquitpedWeapon/_button/txtAmmo"), "");
    armory.Play({"press buBuyAmmo"});
    // No ForgetSounds is needed: the fixture begins counting after the opening's own sounds.
    EXPECT_EQ(armory.sounds(), std::vector<SOUND>{SOUND::ui_cannot});
    EXPECT_EQ(armory.gems(), 1000);
}

// Checks the row and the panel before and after one purchase, so both have to follow the stock: 2
// becomes 3 in each.
TEST(Armory, SupportsShowTheirStockWithWhatOneMorePurchaseMakes) {
    ArmoryFixture armory({.supports = {{E::SUPPORT::freeze, 2}}});
    const auto& rows = armory.armory().supports().rows();
    auto textOf = [](const SupportRow& row, std::string_view name) {
        return PartOf(row, name)->GetComponent<engine::Text>()->text();
    };
    armory.Play({"press buPanel#3", "press buThis#2"});
    // Each row is named as the panel names its support, in the player's words.
    const std::vector<std::string> names = {"手雷", "冰冻弹", "毒气弹", "巨型炸弹"};
    // Stops the test before the loop could index a row that is not there.
    ASSERT_EQ(rows.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(textOf(*rows[i], "txtName"), names[i]) << i;
        EXPECT_EQ(textOf(*rows[i], "txtName"), rows[i]->support()->strName);
    }
    // Stock and limit on the row; the panel shows the stock and what one purchase adds, as "2+1".
    EXPECT_EQ(textOf(*rows[1], "txtCurrentValue"), "2/10");
    EXPECT_EQ(Text(armory, "m_MainPanelSupport/detail/txtName"), "冰冻弹");
    EXPECT_EQ(Text(armory, "m_MainPanelSupport/txtValue"), "2+1");
    armory.Play({"press buBuy"});
    EXPECT_EQ(Text(armory, "m_MainPanelSupport/txtValue"), "3+1");
    EXPECT_EQ(textOf(*rows[1], "txtCurrentValue"), "3/10");
    // The support's own upgrade button (hidden: supports grow on the upgrade screen) has
    // nothing to do but click.
    armory.ForgetSounds();
    // The button is hidden, so no scripted press could reach it; its handler is called directly.
    Button(armory, "m_MainPanelSupport/buUpgrade")->onClick.Invoke();
    EXPECT_EQ(armory.sounds(), std::vector<SOUND>{SOUND::ui_click_next});
    EXPECT_EQ(armory.Support(E::SUPPORT::freeze).State().iCurrentValue, 3);
}

// Does the set-up by hand instead of using ArmoryFixture, which starts the game first and enters
// the armory afterwards. Here the order is turned round: the screen exists before the save is
// read, so its rows have to take up the saved stock later.
TEST(Armory, AnArmoryThatIsTheFirstSceneShowsTheSavedStockOnItsSupportRows) {
    ScreensFixture game;
    PlayerData seeded;
    seeded.LIST_STAR = {1};  // past the tutorial
    seeded.LIST_SUPPORT = {
        std::make_shared<SupportData::Saved>(SupportData::Saved{E::SUPPORT::grenade, 7})};
    engine::Settings::SetInt("firsttime", 1);
    // The save has to be on disk before Start. Its stock of 7 differs from the 3 grenades a new
    // save holds, so rows still showing the default would be noticed.
    ASSERT_TRUE(
        SaveFile::WriteDocument(game.savePath(), PlayerDataXml::Serialize(seeded), nullptr));
    DesignerData::Register(GameFixture::Data());
    ScreenScenes::Register(game.services());
    // A run started in the armory builds it before the first frame, when the save is read.
    game.world.engine().LoadSceneNow("Weapon");
    game.Start();
    auto* armory = dynamic_cast<ArmoryScreen*>(game.keys().CurrentScreen());
    // Stops here if the screen is not the armory, as the lines below use the pointer.
    ASSERT_TRUE(armory);
    // The supports' tab opened under the reward its levels unlocked.
    testing_support::WidgetFinder::FindObject(armory->gameObject(), "tabs")
        ->transform()
        .GetChild(2)
        ->gameObject()
        .GetComponent<engine::Button>()
        ->Click();
    // Lets one frame run after the tab's click before the texts are read.
    game.world.Step();
    auto text = [armory](std::string_view path) {
        return testing_support::WidgetFinder::Find<engine::Text>(armory->gameObject(), path)
            ->text();
    };
    // The path finds the first support row, the grenade's, where 7 is the seeded stock.
    EXPECT_EQ(text("m_MainPanelSupport/buThis/txtCurrentValue"), "7/10");
    EXPECT_EQ(text("m_MainPanelSupport/txtValue"), "7+1");
}

// Owns six guns for a bar of five slots: fills the bar, is refused the sixth, frees a slot and
// tries the sixth again.
TEST(Armory, TheGunBarTakesFiveGunsTheStartingGunNeverLeavesAndAFreedSlotTakesTheNext) {
    using W = E::WEAPON;
    ArmoryFixture armory({.guns = {Owned(W::shotgun, 30), Owned(W::shotgun2barrel, 20),
                                   Owned(W::fn_p90, 150), Owned(W::ak47, 90), Owned(W::m16, 90)}});
    // Opening the armory opens the gun tab, and fills the bar as if each gun were equipped.
    EXPECT_EQ(armory.openingSounds(),
              (std::vector<SOUND>{SOUND::ui_click_next, SOUND::ui_equiped}));

    // Every gun is owned here, so equip button k is the one of row k. The wheel lines come before
    // #4 because a press needs its row in sight.
    Lines equip{"press buEquip#2", "press buEquip#3"};
    for (const std::string& line : ArmoryFixture::ScrollDown(5))
        equip.push_back(line);
    equip.push_back("press buEquip#4");
    equip.push_back("press buEquip#5");
    armory.Play(equip);
    EXPECT_EQ(Equipped(armory),
              (std::vector<W>{W::colt_python, W::shotgun, W::shotgun2barrel, W::fn_p90, W::ak47}));

    // The bar is full: the sixth gun is not equipped, though the equip sound plays.
    armory.ForgetSounds();
    armory.Play({"press buEquip#6"});
    // The refusal and the equip sound both come, in this order, so the records below are what tell
    // whether the gun was equipped.
    EXPECT_EQ(armory.sounds(), (std::vector<SOUND>{SOUND::ui_cannot, SOUND::ui_equiped}));
    EXPECT_FALSE(armory.Gun(W::m16).State().bEquipped);
    EXPECT_EQ(Equipped(armory).size(), 5u);

    // The third slot gives its gun back; the starting gun's slot gives nothing.
    armory.ForgetSounds();
    armory.Play({"press m_mainEquitpedWeapon/_button#3", "press m_mainEquitpedWeapon/_button#1"});
    // One sound for two presses: taking a gun out is silent, and ui_cannot answers the press on
    // the starting gun's slot.
    EXPECT_EQ(armory.sounds(), std::vector<SOUND>{SOUND::ui_cannot});
    EXPECT_FALSE(armory.Gun(W::shotgun2barrel).State().bEquipped);
    // The row of the gun taken out offers to equip it again.
    EXPECT_EQ(Face(PartOf(*armory.armory().guns().rows()[2], "buEquip")), "ui/button_equip");
    EXPECT_EQ(Equipped(armory), (std::vector<W>{W::colt_python, W::shotgun, W::fn_p90, W::ak47}));

    // The next gun takes the freed slot, and the battle takes the guns in the order equipped.
    armory.Play({"press buEquip#6"});
    EXPECT_TRUE(armory.Gun(W::m16).State().bEquipped);
    // The M16 fills slot 3, the gap left by the double-barrelled shotgun, yet it comes last in the
    // list below. Slot place and order of equipping are two different things.
    EXPECT_EQ(Face(PartOf(Slot(armory, ArmoryLayout::kGunBar, 3), "Icon")),
              armory.Gun(W::m16).sprIcon);
    EXPECT_EQ(Equipped(armory),
              (std::vector<W>{W::colt_python, W::shotgun, W::fn_p90, W::ak47, W::m16}));
    // The live record says equipped while the file still says not, since equipping alone writes no
    // save.
    EXPECT_EQ(armory.saved().GetWeapon(W::m16)->bEquipped, false) << "saved when left";
}

// The same give and take as in the gun bar, but the sounds differ: here taking a defence out does
// play one.
TEST(Armory, TheDefenceBarTakesADefenceOutAgainButNeverTheSandbags) {
    using D = E::DEFENSE;
    ArmoryFixture armory({.defenses = {OwnedDefense(D::metal)}});
    armory.Play({"press buPanel#2"});
    armory.ForgetSounds();
    armory.Play({"press buEquip#2"});
    EXPECT_EQ(armory.sounds(), std::vector<SOUND>{SOUND::ui_equiped});
    EXPECT_TRUE(armory.Defense(D::metal).State().bEquipped);
    // The return type is spelled out because a plain lambda would deduce a Button by value and try
    // to copy it.
    auto slot = [&armory](std::size_t k) -> engine::Button& {
        return Slot(armory, ArmoryLayout::kDefenseBar, k);
    };
    // The cross that offers removal is shown or hidden by its alpha: 1 over the metal, 0 over the
    // sandbags.
    auto close = [&slot](std::size_t k) {
        return PartOf(slot(k), "Close")->GetComponent<engine::Image>()->color().a;
    };
    EXPECT_EQ(Face(&slot(2)), "icons/defense_metal");
    EXPECT_FLOAT_EQ(close(2), 1.0f);
    EXPECT_FLOAT_EQ(close(1), 0.0f) << "the sandbags cannot be taken out";

    armory.ForgetSounds();
    armory.Play({"press m_mainEquitpedDefense/_button#1", "press m_mainEquitpedDefense/_button#2"});
    // Both presses give ui_cannot, though only the first is refused. The sound can't tell the two
    // apart, so the records are checked next.
    EXPECT_EQ(armory.sounds(), (std::vector<SOUND>{SOUND::ui_cannot, SOUND::ui_cannot}));
    EXPECT_TRUE(armory.Defense(D::home).State().bEquipped);
    EXPECT_FALSE(armory.Defense(D::metal).State().bEquipped);
    EXPECT_EQ(Face(&slot(2)), "ui/equip_slot");
    EXPECT_EQ(Face(PartOf(*armory.armory().defenses().rows()[1], "buEquip")), "ui/button_equip");
}

// The equip bars stay in use on every tab. The supports' tab is open when both slots are emptied,
// so the change has to reach the records, and the gun row has to show it once its tab is back.
TEST(Armory, ASlotEmptiedWhileAnotherTabIsOpenTakesItsGunOrDefenceOutOfTheBattle) {
    using W = E::WEAPON;
    using D = E::DEFENSE;
    GunData::Saved p90 = Owned(W::fn_p90, 150);
    p90.bEquipped = true;
    DefenseData::Saved metal = OwnedDefense(D::metal);
    metal.bEquipped = true;
    ArmoryFixture armory({.guns = {p90}, .defenses = {metal}});
    // Makes sure that the save's equipped gun really entered the bar; without it the checks below
    // would pass for nothing.
    ASSERT_EQ(Equipped(armory), (std::vector<W>{W::colt_python, W::fn_p90}));
    armory.Play({"press buPanel#3", "press m_mainEquitpedWeapon/_button#2",
                 "press m_mainEquitpedDefense/_button#2", "press buPanel#1"});
    EXPECT_EQ(Equipped(armory), std::vector<W>{W::colt_python});
    EXPECT_FALSE(armory.Gun(W::fn_p90).State().bEquipped);
    EXPECT_FALSE(armory.Defense(D::metal).State().bEquipped);
    EXPECT_EQ(Face(PartOf(*armory.armory().guns().rows()[3], "buEquip")), "ui/button_equip");
}

// Counts the saves as well as reading the file, so both a lost change and a needless second save
// would fail.
TEST(Armory, LeavingSavesEveryChangeAndNoChangeIsSavedTwice) {
    using W = E::WEAPON;
    ArmoryFixture armory({.gems = 2000, .guns = {Owned(W::fn_p90, 150)}});
    Lines changes{"press buUpgrade", "press buThis#4", "press buBuyAmmo"};
    for (const std::string& line : ArmoryFixture::ScrollDown(5))
        changes.push_back(line);
    // The number counts active equip buttons, and locked guns have none. With only two guns owned,
    // #2 is the P90's, although its row is the fourth.
    changes.insert(changes.end(), {"press buEquip#2", "press buPanel#3", "press buBuy"});
    armory.Play(changes);
    EXPECT_EQ(armory.saves(), 0u) << "purchases wait for the armory to be left";
    // Holds the gems left after the first purchases, to show below that the outright purchase took
    // more.
    const int spent = armory.gems();
    EXPECT_LT(spent, 2000);

    // Buying outright saves at once, with the gems paid and the defence owned together.
    armory.Play({"press buPanel#2", "press buThis#2", "press buUnlockNow"});
    EXPECT_EQ(armory.saves(), 1u);
    PlayerData atUnlock = armory.saved();
    EXPECT_LT(armory.gems(), spent);
    // The save at the unlock carries the whole state, so the earlier purchases' gems are in it
    // too.
    EXPECT_EQ(atUnlock.iGem, armory.gems());
    EXPECT_TRUE(atUnlock.GetDefense(E::DEFENSE::metal)->bUnlocked);

    // The unlock's reward pays nothing and saves once; leaving saves once; and the level map,
    // once there, claims the day's check-in as it offers it, a save of its own.
    armory.Play({"press buReceive", "press buBack"}, ScreensFixture::kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");
    ASSERT_TRUE(armory.game.ui().IsShowing(PopupStack::POP_UP::check_in));
    // The sum is 1 for the outright purchase, 1 for the reward, 1 for leaving and 1 for the
    // check-in.
    EXPECT_EQ(armory.saves(), 4u);
    PlayerData saved = armory.saved();
    EXPECT_EQ(saved.iGem, armory.gems());
    EXPECT_EQ(saved.GetWeapon(W::colt_python)->eLevel, E::ITEM_LEVEL::level_2);
    // 150 rounds from the save and 1000 from the purchase.
    EXPECT_EQ(saved.GetWeapon(W::fn_p90)->iCurrentAmmo, 1150);
    EXPECT_TRUE(saved.GetWeapon(W::fn_p90)->bEquipped);
    // The 3 grenades a new save holds and the one bought.
    EXPECT_EQ(saved.GetSupport(E::SUPPORT::grenade)->iCurrentValue, 4);
    EXPECT_TRUE(saved.GetDefense(E::DEFENSE::metal)->bUnlocked);
}

// Each way out is tried by button and by key, and the pair has to lead to the same scene with the
// same sounds.
TEST(Armory, BackReturnsToTheMapAndStartPlaysTheLevelAndDifficultyChosenThere) {
    struct Case {
        const char* line;
        const char* scene;
        std::vector<SOUND> sounds;
    };
    const Case cases[] = {
        {"press buBack", "LevelSelection", {SOUND::ui_click_back}},
        {"key escape", "LevelSelection", {SOUND::ui_click_back}},
        {"press buStart", "Gameplay", {SOUND::ui_click_next, SOUND::sfx_zombie_gruzz_boss}},
        {"key enter", "Gameplay", {SOUND::ui_click_next, SOUND::sfx_zombie_gruzz_boss}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A level and difficulty other than the defaults, so a visit that reset them would be
        // noticed.
        ArmoryFixture armory({.level = 5, .difficulty = E::DIFFICUFT::normal});
        armory.Play({c.line}, ScreensFixture::kSceneChangeSeconds);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
        const std::vector<SOUND> heard = armory.sounds();
        // Guards the slice on the next line, which would run past the end of a shorter list.
        ASSERT_GE(heard.size(), c.sounds.size());
        // Only the first sounds are compared; the new scene may go on to play others.
        EXPECT_EQ(std::vector<SOUND>(heard.begin(), heard.begin() + c.sounds.size()), c.sounds);
        EXPECT_EQ(armory.game.player().iCurrentLevel, 5);
        EXPECT_EQ(armory.game.player().CURRENT_DIFFICULTY, E::DIFFICUFT::normal);
        // Makes a string_view so that the text is compared and not the pointer.
        if (std::string_view(c.scene) != "Gameplay") continue;
        // The fixture holds the battle weakly, so this is null if none was built or it is already
        // gone.
        std::shared_ptr<BattleContext> battle = armory.battle.lock();
        ASSERT_TRUE(battle && battle->level());
        // Compares addresses: the battle has to use the very record that Resources holds. Levels
        // count from 0 in the save and from 1 in the names, so level 5 is Level_6.
        EXPECT_EQ(&battle->level()->record(),
                  engine::Resources::Load<LevelData>("Levels/Configs/Level_6").get());
    }
}

// With the tutor refusing, each case presses its buttons and looks for the effect. The cases
// expected to act matter as much as the others: they show that the presses still arrive and that a
// guard is what stops the rest.
TEST(Armory, WhileTheTutorialShowsAStepOnlyTheUnguardedButtonsAct) {
    using W = E::WEAPON;
    struct Case {
        Lines lines;
        bool acts;
        // Tells whether the effect happened, read from the record or the screen and not from
        // sounds.
        std::function<bool(ArmoryFixture&)> acted;
    };
    const Case cases[] = {
        {{"press buThis#4"}, false, [](ArmoryFixture& a) { return Shows(a, 3); }},
        {{"press buUpgrade"},
         false,
         [](ArmoryFixture& a) {
             return a.Gun(W::colt_python).State().eLevel != E::ITEM_LEVEL::level_1;
         }},
        {{"press buEquip#2"},
         false,
         [](ArmoryFixture& a) { return a.Gun(W::shotgun).State().bEquipped; }},
        {{"press m_mainEquitpedWeapon/_button#2"},
         false,
         [](ArmoryFixture& a) { return !a.Gun(W::fn_p90).State().bEquipped; }},
        {{"press buPanel#3", "press buBuy"},
         false,
         [](ArmoryFixture& a) {
             // A new save holds 3 grenades, so any other number means one was bought.
             return a.Support(E::SUPPORT::grenade).State().iCurrentValue != 3;
         }},
        {{"press buPanel#2", "press buUpgrade"},
         false,
         [](ArmoryFixture& a) {
             return a.Defense(E::DEFENSE::home).State().eLevel != E::ITEM_LEVEL::level_1;
         }},
        {{"press buStart"}, false, [](ArmoryFixture& a) { return a.game.scenes().IsChanging(); }},
        // Not guarded: the tabs, buying a gun outright, the defence bar.
        {{"press buPanel#3"},
         true,
         [](ArmoryFixture& a) { return ObjectOn(a, "m_MainPanelSupport")->activeSelf(); }},
        {{"press buUnlockNow"}, true, [](ArmoryFixture& a) { return a.Gun(W::m16).IsUnlocked(); }},
        {{"press m_mainEquitpedDefense/_button#2"},
         true,
         [](ArmoryFixture& a) { return !a.Defense(E::DEFENSE::metal).State().bEquipped; }},
    };
    for (const Case& c : cases) {
        // Names the case by its last line, the press that is being judged.
        SCOPED_TRACE(c.lines.back());
        GunData::Saved p90 = Owned(W::fn_p90, 150);
        // Put in the bar beforehand, as the metal is below, so that the two slot presses have
        // something to take out.
        p90.bEquipped = true;
        DefenseData::Saved metal = OwnedDefense(E::DEFENSE::metal);
        metal.bEquipped = true;
        ArmoryFixture armory(
            {.gems = 5000, .guns = {Owned(W::shotgun, 30), p90}, .defenses = {metal}});
        // The M16's row is shown, so that the unlock button stands ready.
        armory.armory().guns().ShowRow(armory.armory().guns().rows()[5].Get());
        // Set only after the armory is open and the row chosen, so the refusal covers just the
        // presses of the case.
        testing_support::StandInTutor::Answer(armory.game.services().tutorialGate()).allows = false;
        armory.ForgetSounds();
        armory.Play(c.lines);
        EXPECT_EQ(c.acted(armory), c.acts);
    }
}

// Runs both ways of scrolling with and without the tutorial, four visits in all. The tutorial has
// to hold the list still for either.
TEST(Armory, TheListsScrollByDragAndWheelExceptUnderTheArmorysTutorial) {
    struct Case {
        const char* what;
        Lines lines;
    };
    // The drag goes up by 3 units, from -1.5 to 1.5, in two moves with the button held, which
    // pulls the lower rows into sight.
    const Case cases[] = {
        {"the wheel", ArmoryFixture::ScrollDown(3)},
        // A press on a row that turns into a drag scrolls the list and shows no row.
        {"a drag", {"down -5.4 -1.5", "move -5.4 0", "move -5.4 1.5", "up"}},
    };
    for (bool tutorial : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (tutorial ? " in the tutorial" : ""));
            ArmoryFixture armory({.weaponTutorial = tutorial});
            armory.Play(c.lines);
            auto* list = testing_support::WidgetFinder::Find<engine::ScrollView>(
                armory.armory().gameObject(), "m_MainPanelWeapon/m_ScrollRect");
            // The list stands at 1 when it is at the top, and a smaller value means it has moved
            // down. In the tutorial it has to stay at 1.
            EXPECT_EQ(list->normalizedPosition().y < 1.0f, !tutorial);
            // The first gun is still shown, so neither way of scrolling counted as a press on a
            // row.
            EXPECT_TRUE(Shows(armory, 0));
        }
    }
}

// Only the defences' tab is closed by this tutorial; the supports' tab stays open to the pointer.
TEST(Armory, TheArmorysTutorialKeepsThePlayerOnTheGuns) {
    for (bool tutorial : {false, true}) {
        ArmoryFixture armory({.weaponTutorial = tutorial});
        EXPECT_EQ(Tab(armory, 2).interactable(), !tutorial);
        EXPECT_TRUE(Tab(armory, 3).interactable());
        armory.Play({"press buPanel#2"});
        // The press is played in both runs, so this checks what the button does and not just its
        // flag.
        EXPECT_EQ(ObjectOn(armory, "m_MainPanelDefense")->activeSelf(), !tutorial);
    }
}

// Compares the panel's words with figures taken from the same records the battle reads. Such a
// comparison would also pass if both left the upgrades out, so each figure is first checked to be
// above its base value.
TEST(Armory, TheDetailShowsTheFiguresTheBattleUsesUpgradesIncluded) {
    using U = E::KIND_OF_UPGRADE;
    using L = E::ITEM_LEVEL;
    ArmoryFixture armory({});
    // Switched on after the armory opened, which is why a row is pressed before each reading: the
    // panel is then filled with the upgrades in.
    for (U upgrade : {U::weapon_damage5, U::weapon_damage_10, U::home_defense15, U::home_defense25,
                      U::grenade_damage25, U::grenade_range25, U::freeze_time50})
        armory.game.SetUpgrade(upgrade, true);

    // The revolver's damage at its level and the next, both upgrades in.
    GunData& revolver = armory.Gun(E::WEAPON::colt_python);
    const int damage = revolver.GetDamage(L::level_1), next = revolver.GetDamage(L::level_2);
    // The base damage of level 1, without upgrades; the shown figure has to be higher.
    EXPECT_GT(damage, revolver.LIST_DAMAGE[0]);
    armory.Play({"press buThis#1"});
    EXPECT_EQ(Text(armory, "txtDamage"),
              "伤害  " + std::to_string(damage) + " → " + std::to_string(next));
    // The bar is filled by damage over 420, so a damage of 105 would fill a quarter of it.
    EXPECT_FLOAT_EQ(testing_support::WidgetFinder::Find<engine::Image>(armory.armory().gameObject(),
                                                                       "imaBarOfDamage")
                        ->fillAmount(),
                    static_cast<float>(damage) / 420.0f);
    // Shots a second, to a tenth.
    const std::string rate = Text(armory, "txtFireRate");
    // Checks the words around the number first, because the parsing below relies on them and
    // std::stof throws when it finds no number.
    ASSERT_TRUE(rate.starts_with("射速  ") && rate.ends_with(" 发/秒")) << rate;
    // The prefix is cut off by its length in bytes, and std::stof stops at the space before the
    // unit. A figure rounded to a tenth may be off by 0.05.
    EXPECT_NEAR(std::stof(rate.substr(std::string("射速  ").size())),
                1.0f / revolver.fTimeloadOfBullet, 0.05f);
    EXPECT_EQ(Text(armory, "txtMagazine"), "弹匣  " + std::to_string(revolver.iAmmoInMagazine));
    // The range is parsed in the same way; 0.005 is the most that rounding to two decimals can
    // take away.
    EXPECT_NEAR(std::stof(Text(armory, "txtRange").substr(std::string("范围  ").size())),
                revolver.fRangeOfBullet, 0.005f);

    // The sandbags' hit points, both upgrades in, and the next level's price follows them.
    DefenseData& sandbags = armory.Defense(E::DEFENSE::home);
    const int hp = sandbags.GetDefense(L::level_1);
    EXPECT_GT(hp, sandbags.iBaseDefense);
    armory.Play({"press buPanel#2", "press buThis#1"});
    EXPECT_EQ(Text(armory, "txtHitPoints"), "生命值  " + std::to_string(hp) + " → " +
                                                std::to_string(sandbags.GetDefense(L::level_2)));
    // Taken from the record and not written as a number, so it follows the designers' prices.
    EXPECT_EQ(Text(armory, "m_MainPanelDefense/txtPriceToUpgrade"),
              std::to_string(sandbags.GetPriceToUpgrade(L::level_1)));

    // A grenade's damage and reach raised by its upgrades; a freeze lasts half as long again.
    SupportData& grenade = armory.Support(E::SUPPORT::grenade);
    armory.Play({"press buPanel#3", "press buThis#1"});
    // The whole text is compared, so the order of the three lines counts too. The range is the
    // record's value times 1.25, from the upgrade that adds a quarter.
    EXPECT_EQ(Text(armory, "txtFigures"),
              "伤害  " + std::to_string(grenade.GetDamage()) + "\n范围  " +
                  ArmoryLook::Number(grenade.fRange * 1.25f, 2) + "\n库存  " +
                  std::to_string(grenade.State().iCurrentValue) + " / " +
                  std::to_string(grenade.iMaxValue));
    EXPECT_GT(grenade.GetDamage(), grenade.iDamage);
    armory.Play({"press buThis#2"});
    const float freeze = armory.Support(E::SUPPORT::freeze).fEffectTime * 1.5f;
    // Looks for the duration anywhere in the text, leaving the freeze's other figures unchecked.
    EXPECT_NE(Text(armory, "txtFigures").find("持续  " + ArmoryLook::Number(freeze, 2) + " 秒"),
              std::string::npos);
}

}  // namespace
}  // namespace game

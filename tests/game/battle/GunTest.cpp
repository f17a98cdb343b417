// The soldier's guns through a finger on the battlefield: how often each kind fires and
// reloads, what a shot spends and where it lands, what happens when a gun runs dry, the
// reload button, and the soldier walking after a long press.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "game/battle/player/Bazooka.h"
#include "game/battle/player/GunHand.h"
#include "game/battle/player/GunSlotButton.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/SingleFloat.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "game/progress/SaveFile.h"
#include "tests/game/battle/PlayerFixture.h"

namespace game {
namespace {

using E = Kinds;
using engine::Vec2;
using WEAPON = E::WEAPON;

// Far from the start target, so that no shot starts the level.
constexpr Vec2 kOpenField{6.5f, 3.0f};
constexpr double kFrame = testing_support::TestWorld::kStep;

// When each shot was announced, in seconds of game time.
struct ShotClock : engine::Component {
    void OnEnable() override { EventHub::OnWeaponShot.Subscribe(this, &ShotClock::Shot); }
    void OnDisable() override { EventHub::OnWeaponShot.Unsubscribe(this, &ShotClock::Shot); }
    void Shot(GunData& /*gun*/) { times.push_back(engine::Time::time()); }
    std::vector<double> times;
};

int Heard(std::string_view clip) {
    int n = 0;
    for (const engine::PlayRecord& play : engine::Audio::Plays())
        n += play.clip == clip ? 1 : 0;
    return n;
}

struct GunBattle {
    explicit GunBattle(WEAPON gun, int stock = -1) {
        battle.Equip({WEAPON::colt_python, gun});
        if (stock >= 0) battle.weapons().GetWeapon(gun)->State().iCurrentAmmo = stock;
        battle.BeginWithGun();
        clock = &engine::CreateGameObject("clock").AddComponent<ShotClock>();
        if (gun != WEAPON::colt_python) battle.Choose(gun);
        battle.world.Step(2);
    }
    GunData& record() { return battle.gun(); }

    PlayerFixture battle;
    ShotClock* clock = nullptr;
};

TEST(Guns, EachKindFiresAtItsPaceAndReloadsItsMagazineInTwoSeconds) {
    // A held finger fires at once, then every two waits of the gun; the shot after the
    // magazine's last comes once the two-second reload and one more wait are over.
    const WEAPON guns[] = {WEAPON::colt_python, WEAPON::shotgun, WEAPON::shotgun2barrel,
                           WEAPON::fn_p90,      WEAPON::ak47,    WEAPON::m16,
                           WEAPON::m134,        WEAPON::firegun, WEAPON::bazoka,
                           WEAPON::stun_gun};
    for (WEAPON gun : guns) {
        SCOPED_TRACE(EnumName(gun));
        GunBattle one(gun);
        const float wait = one.record().fTimeloadOfBullet;
        const int magazine = one.record().iAmmoInMagazine;
        double pressed = engine::Time::time();
        one.battle.Down(kOpenField);
        // The first magazine, its reload and the first shot of the next.
        const double span = 2.0 * wait * (magazine - 1) + 2.0 + wait + 0.5;
        one.battle.world.StepSeconds(std::min(span, 12.0));
        one.battle.Up();
        const auto& t = one.clock->times;
        ASSERT_GE(t.size(), 2u);
        // The bazooka's rocket leaves a twentieth of a second after the trigger.
        const double delay = gun == WEAPON::bazoka ? 0.05 : 0.0;
        EXPECT_NEAR(t[0] - pressed, delay, 2 * kFrame);
        const std::size_t inMagazine = std::min<std::size_t>(t.size(), magazine);
        for (std::size_t i = 1; i < inMagazine; ++i)
            EXPECT_NEAR(t[i] - t[i - 1], 2.0 * wait, 2 * kFrame) << "shot " << i;
        if (t.size() > static_cast<std::size_t>(magazine)) {
            EXPECT_NEAR(t[magazine] - t[magazine - 1], 2.0 + wait, 2 * kFrame) << "after reload";
        } else {
            EXPECT_GT(span, 12.0) << "the magazine was not emptied";
        }
    }
}

TEST(Guns, AShotDuringTheWaitOrTheReloadIsIgnoredWithoutASound) {
    GunBattle one(WEAPON::bazoka);  // one rocket in the magazine
    one.battle.Tap(kOpenField);
    one.battle.world.StepSeconds(0.2);
    GunHand& hand = one.battle.hand();
    ASSERT_TRUE(hand.reloading());
    const int stock = one.record().State().iCurrentAmmo;
    engine::Audio::ClearPlays();
    one.battle.Down(kOpenField);
    one.battle.world.StepSeconds(1.0);
    static_cast<Bazooka&>(hand).Launch();  // a shot asked for in the middle of the reload
    one.battle.world.StepSeconds(0.5);
    one.battle.Up();
    EXPECT_EQ(one.clock->times.size(), 1u);
    EXPECT_EQ(one.record().State().iCurrentAmmo, stock);
    EXPECT_EQ(Heard("sfx_gun_bazoka"), 0);
    EXPECT_EQ(Heard("ui_cannot"), 0);
    EXPECT_GE(Heard("sfx_reload"), 4) << "the reload sound repeats every 0.3 s";
    // During the reload the gun points straight ahead.
    EXPECT_EQ(hand.transform().rotation(), 0.0f);
    one.battle.world.StepSeconds(0.6);
    EXPECT_FALSE(hand.reloading());
    EXPECT_EQ(Heard("ui_cannot"), 1) << "the end of a reload";
}

TEST(Guns, AGunThatRunsDryGivesWayToTheFirstEquippedGun) {
    struct Case {
        WEAPON gun;
        int stock;
        int shots;  // before the soldier takes his first gun
    };
    // The shotgun does not announce its last round; the next pull finds it empty.
    const Case cases[] = {{WEAPON::ak47, 3, 3}, {WEAPON::shotgun, 2, 2}, {WEAPON::bazoka, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.gun));
        GunBattle one(c.gun, c.stock);
        EXPECT_EQ(one.battle.hand().rounds(), c.stock) << "a short stock fills part";
        one.battle.Down(kOpenField);
        one.battle.world.StepSeconds(8.0);
        one.battle.Up();
        EXPECT_EQ(one.battle.gun().State().eWeapon, WEAPON::colt_python);
        EXPECT_EQ(one.battle.weapons().GetWeapon(c.gun)->State().iCurrentAmmo, 0);
        std::size_t own = 0;
        for (const Landings::Shot& shot : one.battle.landings->shots)
            own += shot.weapon != WEAPON::colt_python ? 1 : 0;
        EXPECT_EQ(own, static_cast<std::size_t>(c.shots));
    }
}

TEST(Guns, TheStartingGunNeverSpendsItsStockAndFiresWhateverTheSaveHolds) {
    // -1: the stock a new player's save holds; 0: a save that holds none.
    for (int saved : {-1, 0}) {
        SCOPED_TRACE("stock " + std::to_string(saved));
        GunBattle one(WEAPON::colt_python, saved);
        const int stock = one.record().State().iCurrentAmmo;
        one.battle.Down(kOpenField);
        one.battle.world.StepSeconds(12.0);  // past a reload
        one.battle.Up();
        EXPECT_GT(one.clock->times.size(),
                  static_cast<std::size_t>(one.record().iAmmoInMagazine) + 1u);
        EXPECT_EQ(one.record().State().iCurrentAmmo, stock);
        EXPECT_EQ(one.battle.gun().State().eWeapon, WEAPON::colt_python);
    }
}

TEST(Guns, WhatABattleSpendsIsInTheSaveOnceTheBattleIsLeft) {
    // The rounds and supports a battle spends are the saved records themselves: leaving the
    // battle writes them, with the starting gun's stock untouched and a support that was only
    // being aimed given back.
    GunBattle one(WEAPON::ak47);
    const int stock = one.record().State().iCurrentAmmo;
    const int starting = one.battle.weapons().GetWeapon(WEAPON::colt_python)->State().iCurrentAmmo;
    one.battle.Down(kOpenField);
    one.battle.world.StepSeconds(1.0);
    one.battle.Up();
    const int shots = static_cast<int>(one.clock->times.size());
    ASSERT_GE(shots, 2);
    ASSERT_TRUE(one.battle.Press("buCallSupport"));
    const int grenades = one.battle.Stock(E::SUPPORT::grenade);
    const int freezes = one.battle.Stock(E::SUPPORT::freeze);
    ASSERT_GE(grenades, 1);
    ASSERT_GE(freezes, 1);
    ASSERT_TRUE(one.battle.Press("grenade/buUse"));
    one.battle.Tap({2.0f, -1.0f});
    one.battle.world.StepSeconds(2.0);
    ASSERT_TRUE(one.battle.Press("freeze/buUse"));  // still aiming when the battle is left
    ASSERT_TRUE(one.battle.world.engine().LoadSceneNow("Gameplay"));

    one.battle.manager().SaveChanges();  // what the frame's end would write
    std::optional<PlayerData> saved = SaveFile::Read(one.battle.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetWeapon(WEAPON::ak47)->iCurrentAmmo, stock - shots);
    EXPECT_EQ(saved->GetWeapon(WEAPON::colt_python)->iCurrentAmmo, starting);
    EXPECT_EQ(saved->GetSupport(E::SUPPORT::grenade)->iCurrentValue, grenades - 1);
    EXPECT_EQ(saved->GetSupport(E::SUPPORT::freeze)->iCurrentValue, freezes);
}

TEST(Guns, EachShotLandsOnceWithItsKindRadiusAndDamage) {
    struct Case {
        WEAPON gun;
        WEAPON lands;  // the kind the landing carries
        bool exact;    // lands on the touch itself, without spread
    };
    const Case cases[] = {
        {WEAPON::colt_python, WEAPON::colt_python, false},
        {WEAPON::shotgun, WEAPON::shotgun, false},
        {WEAPON::shotgun2barrel, WEAPON::shotgun, false},
        {WEAPON::fn_p90, WEAPON::fn_p90, false},
        {WEAPON::m134, WEAPON::m134, false},
        {WEAPON::firegun, WEAPON::firegun, false},
        {WEAPON::bazoka, WEAPON::bazoka, true},
        {WEAPON::stun_gun, WEAPON::stun_gun, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.gun));
        PlayerFixture battle;
        battle.Equip({WEAPON::colt_python, c.gun});
        battle.weapons().GetWeapon(c.gun)->State().eLevel = E::ITEM_LEVEL::level_3;
        battle.SetUpgrade(E::KIND_OF_UPGRADE::weapon_damage5, true);
        battle.SetUpgrade(E::KIND_OF_UPGRADE::weapon_damage_10, true);
        battle.BeginWithGun();
        if (c.gun != WEAPON::colt_python) battle.Choose(c.gun);
        battle.world.Step(2);
        const GunData& gun = *battle.weapons().GetWeapon(c.gun);
        int base = gun.LIST_DAMAGE[2];
        int damage = TruncateToInt(Single(TruncateToInt(Single(base) * 1.05f)) * 1.1f);

        // The stun gun's shot lands in the frame of the shot; the others fly.
        battle.Down(kOpenField);
        EXPECT_EQ(battle.landings->shots.size(), c.gun == WEAPON::stun_gun ? 1u : 0u);
        battle.Up();
        battle.world.StepSeconds(2.0);
        ASSERT_EQ(battle.landings->shots.size(), 1u);
        const Landings::Shot& shot = battle.landings->shots.front();
        EXPECT_EQ(shot.weapon, c.lands);
        EXPECT_EQ(shot.damage, damage);
        EXPECT_EQ(shot.range, gun.fRangeOfBullet);
        float off = Vec2::Distance(shot.at, kOpenField);
        if (c.exact) {
            EXPECT_LT(off, 0.02f);
        } else {
            EXPECT_LE(off, GunHand::kSpread + 0.02f);
        }
    }
}

TEST(Guns, TheBazookaFliesTheFarNearOrClosePathByTheTouch) {
    struct Case {
        float x;
        std::size_t points;  // of the path taken
    };
    PlayerFixture probe;
    probe.Equip({WEAPON::colt_python, WEAPON::bazoka});
    probe.BeginWithGun();
    probe.Choose(WEAPON::bazoka);
    probe.world.Step(2);
    auto& bazooka = static_cast<Bazooka&>(probe.hand());
    auto points = [](const engine::Ref<engine::GameObject>& path) {
        return path->transform().childCount();
    };
    const std::size_t far = points(bazooka.farPath);
    const std::size_t near = points(bazooka.nearPath);
    const std::size_t close = points(bazooka.closePath);
    const Case cases[] = {{6.0f, far}, {5.7f, near}, {0.5f, near}, {0.4f, close}};
    ASSERT_NE(far, near);
    ASSERT_NE(near, close);
    for (const Case& c : cases) {
        const std::vector<Vec2>& path = bazooka.PlanPath({c.x, 1.0f});
        EXPECT_EQ(path.size(), c.points) << c.x;
        EXPECT_EQ(path.back().x, c.x) << "the last point is the touch";
    }
}

TEST(Guns, PuttingTheBazookaAwayAtOnceCancelsItsRocket) {
    GunBattle one(WEAPON::bazoka);
    const int stock = one.record().State().iCurrentAmmo;
    one.battle.Down(kOpenField);
    one.battle.Up();  // one frame later the rocket has not left yet
    one.battle.Choose(WEAPON::colt_python);
    one.battle.world.StepSeconds(1.0);
    EXPECT_EQ(one.battle.weapons().GetWeapon(WEAPON::bazoka)->State().iCurrentAmmo, stock);
    EXPECT_TRUE(one.battle.landings->shots.empty());
}

TEST(Guns, TheReloadButtonRefusesAFullMagazineAndReloadsAnyOther) {
    GunBattle one(WEAPON::ak47);
    GunHand& hand = one.battle.hand();
    engine::Audio::ClearPlays();
    ASSERT_TRUE(one.battle.Press("buResetGun"));
    EXPECT_FALSE(hand.reloading()) << "the magazine is full";
    EXPECT_EQ(Heard("ui_cannot"), 1);

    one.battle.Tap(kOpenField);
    ASSERT_EQ(hand.rounds(), one.record().iAmmoInMagazine - 1);
    // The saved magazine field is never kept up to date, so it does not count.
    one.record().State().iCurrentAmmoInMagazine = one.record().iAmmoInMagazine;
    ASSERT_TRUE(one.battle.Press("buResetGun"));
    EXPECT_TRUE(hand.reloading());
    one.battle.world.StepSeconds(2.1);
    EXPECT_FALSE(hand.reloading());
    EXPECT_EQ(hand.rounds(), one.record().iAmmoInMagazine);
    EXPECT_EQ(one.battle.widgets().magazineFill->fillAmount(), 1.0f);
}

TEST(Guns, AReloadFillsTheGaugeFromEachPressAndTheRoundsLeftAreCounted) {
    GunBattle one(WEAPON::colt_python);
    const BattleHud::Widgets& hud = one.battle.widgets();
    const int capacity = one.record().iAmmoInMagazine;
    const std::string full = std::to_string(capacity) + "/" + std::to_string(capacity);
    EXPECT_EQ(hud.magazineCount->text(), full);
    one.battle.Tap(kOpenField);
    one.battle.world.StepSeconds(1.0);
    one.battle.Tap(kOpenField);
    EXPECT_EQ(hud.magazineCount->text(),
              std::to_string(capacity - 2) + "/" + std::to_string(capacity));

    // Pressed at 0 s and again at 1 s: each press starts the two seconds, and the gauge, over.
    ASSERT_TRUE(one.battle.Press("buResetGun"));
    EXPECT_EQ(hud.magazineCount->text(), "换弹");
    EXPECT_LT(hud.magazineFill->fillAmount(), 0.05f);
    one.battle.world.StepSeconds(1.0);
    EXPECT_NEAR(hud.magazineFill->fillAmount(), 0.5f, 0.05f);
    ASSERT_TRUE(one.battle.Press("buResetGun"));
    EXPECT_LT(hud.magazineFill->fillAmount(), 0.05f) << "the second press starts it over";
    one.battle.world.StepSeconds(1.5);
    EXPECT_NEAR(hud.magazineFill->fillAmount(), 0.75f, 0.05f);
    EXPECT_EQ(hud.magazineCount->text(), "换弹");
    one.battle.world.StepSeconds(0.6);
    EXPECT_EQ(hud.magazineCount->text(), full);
    EXPECT_EQ(hud.magazineFill->fillAmount(), 1.0f);
    EXPECT_EQ(hud.magazineFill->color(), engine::Color::White());
}

TEST(Guns, ALongPressWalksTheSoldierTowardTheFingersHeight) {
    struct Case {
        float fingerY;
        float heldFor;
        bool walks;
    };
    // Only a press held a second, and farther than half a unit from his height, moves him;
    // he never leaves his band of heights.
    const Case cases[] = {{3.0f, 0.8f, false}, {3.0f, 1.5f, true}, {0.4f, 1.5f, false}};
    for (const Case& c : cases) {
        GunBattle one(WEAPON::colt_python);
        float start = one.battle.soldier().position().y;
        one.battle.Down({2.0f, c.fingerY});
        one.battle.world.StepSeconds(c.heldFor);
        float now = one.battle.soldier().position().y;
        one.battle.Up();
        EXPECT_EQ(now > start, c.walks) << c.fingerY << " held " << c.heldFor;
        EXPECT_LE(now, GunHand::kWalkHigh);
    }
}

TEST(Guns, TheSlotButtonsShowTheEquippedGunsTheirAmmunitionAndTheOneInHand) {
    GunBattle one(WEAPON::ak47);
    std::vector<GunSlotButton*> slots;
    one.battle.widgets().gunsPanel->GetComponentsInChildren(slots, true);
    ASSERT_GE(slots.size(), 3u);
    auto text = [&](int slot) {
        return slots[static_cast<std::size_t>(slot)]->widgets().ammo->text();
    };
    auto scale = [&](int slot) {
        return slots[static_cast<std::size_t>(slot)]->transform().localScale().x;
    };
    const std::string stock = std::to_string(one.record().State().iCurrentAmmo);
    // Two guns equipped: the other slots are hidden; the starting gun shows no number.
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i]->gameObject().activeSelf(), i < 2) << "slot " << i;
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(text(1), stock);
    EXPECT_EQ(scale(1), 1.0f) << "the gun in hand";
    EXPECT_EQ(scale(0), GunSlotButton::kOtherScale);

    one.battle.Tap(kOpenField);
    EXPECT_EQ(text(1), std::to_string(one.record().State().iCurrentAmmo));
    EXPECT_NE(text(1), stock);
    one.battle.Choose(WEAPON::colt_python);
    EXPECT_EQ(one.battle.gun().State().eWeapon, WEAPON::colt_python);
    EXPECT_EQ(scale(0), 1.0f);
    EXPECT_EQ(scale(1), GunSlotButton::kOtherScale);
}

TEST(Guns, TouchesOnTheHeadUpDisplayOrTheSoldiersStripNeverFire) {
    GunBattle one(WEAPON::ak47);
    ASSERT_TRUE(
        one.battle.Press("PANEL_WEAPON/buChoose#2"));  // the ak47's own slot, over the field
    one.battle.Tap({-7.0f, 0.5f});                     // the soldier's strip
    one.battle.world.StepSeconds(0.5);
    EXPECT_TRUE(one.clock->times.empty());
}

}  // namespace
}  // namespace game

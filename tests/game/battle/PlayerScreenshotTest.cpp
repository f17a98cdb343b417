// Pictures of the player's side, drawn into memory as a window would draw them: each gun
// firing (its arms, its flash, its projectile or bolt), each support in the air and going
// off, and a battered line with its damaged looks and the home on fire. They are kept beside
// the test program (player-*.png) for a person to look at; the checks make sure the thing
// each is about is drawn.

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/BattlePictures.h"
#include "tests/game/battle/PlayerFixture.h"

namespace game {
namespace {

using E = Kinds;
using engine::Bitmap;
using engine::Vec2;

TEST(PlayerScreenshot, EachGunFiring) {
    const E::WEAPON guns[] = {E::WEAPON::colt_python, E::WEAPON::shotgun, E::WEAPON::shotgun2barrel,
                              E::WEAPON::fn_p90,      E::WEAPON::ak47,    E::WEAPON::m16,
                              E::WEAPON::m134,        E::WEAPON::firegun, E::WEAPON::bazoka,
                              E::WEAPON::stun_gun};
    for (E::WEAPON gun : guns) {
        PlayerFixture battle(1, E::DIFFICUFT::easy, Drawn());
        battle.Equip({E::WEAPON::colt_python, gun});
        battle.BeginWithGun();
        battle.Choose(gun);
        battle.world.Step(2);
        battle.Release(E::ZOMBIE::zombie_1, {4.0f, 0.5f});
        battle.Release(E::ZOMBIE::zombie_2, {5.0f, -1.5f});
        battle.world.StepSeconds(0.3);
        Bitmap before = battle.Capture("player-gun-" + std::string(EnumName(gun)) + "-before.png");
        battle.Down({4.0f, 0.5f});
        // The rocket leaves a moment after the trigger; the bolt shows for three frames.
        battle.world.Step(gun == E::WEAPON::bazoka ? 9 : gun == E::WEAPON::stun_gun ? 1 : 2);
        const Bitmap& firing = battle.Capture("player-gun-" + std::string(EnumName(gun)) + ".png");
        // The flash and the shot are drawn in front of the soldier's gun.
        EXPECT_GT(PixelsChanged(before, firing, 0, 200, 1920, 900, 60), 150) << EnumName(gun);
        battle.Up();
    }
}

TEST(PlayerScreenshot, EachSupportThrownAndGoingOff) {
    const E::SUPPORT supports[] = {E::SUPPORT::grenade, E::SUPPORT::freeze, E::SUPPORT::poison,
                                   E::SUPPORT::big_bomb};
    for (E::SUPPORT support : supports) {
        std::string name(EnumName(support));
        PlayerFixture battle(1, E::DIFFICUFT::easy, Drawn());
        battle.BeginWithGun();
        battle.Release(E::ZOMBIE::zombie_1, {2.6f, -1.0f});
        battle.Release(E::ZOMBIE::zombie_2, {3.4f, -1.6f});
        ASSERT_TRUE(battle.Press("buCallSupport"));
        ASSERT_TRUE(battle.Press(name + "/buUse"));
        battle.Down({2.0f, -1.2f});
        battle.world.Step(3);
        const Bitmap aiming = battle.Capture("player-support-" + name + "-aim.png");
        battle.Up();
        battle.world.StepSeconds(0.35);
        const Bitmap flying = battle.Capture("player-support-" + name + "-flying.png");
        while (battle.landings->supports.empty())
            battle.world.Step();
        battle.world.Step(4);
        const Bitmap& landed = battle.Capture("player-support-" + name + "-landed.png");
        EXPECT_GT(PixelsChanged(aiming, flying, 0, 0, 1920, 900, 60), 150) << name << " in the air";
        EXPECT_GT(PixelsChanged(flying, landed, 600, 300, 1400, 900, 60), 2000)
            << name << " going off";
    }
}

TEST(PlayerScreenshot, ABatteredLineWithItsFires) {
    PlayerFixture battle(12, E::DIFFICUFT::easy, Drawn());
    battle.EquipLine({E::DEFENSE::home, E::DEFENSE::metal, E::DEFENSE::thorn});
    battle.BeginWithGun();
    const Bitmap whole = battle.Capture("player-line-whole.png");
    // Three quarters of the line gone: the home and the barricade broken, the wire torn.
    EventHub::PostZombieAttack(battle.line().hpMax() * 0.75f);
    battle.world.StepSeconds(0.5);
    const Bitmap& battered = battle.Capture("player-line-battered.png");
    EXPECT_GT(PixelsChanged(whole, battered, 150, 150, 750, 1080, 60), 20000);
}

}  // namespace
}  // namespace game

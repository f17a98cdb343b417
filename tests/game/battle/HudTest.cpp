// The battle's head-up display: the wave counter and the drum of the last wave, the panel
// button, and the magazine gauge of the gun in hand.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/battle/player/Soldier.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;

struct HudTest : ::testing::Test {
    HudTest() { battle.Begin(); }

    const BattleHud::Widgets& widgets() { return battle.widgets(); }
    // Steps until the wave of that index has begun, killing every zombie as it comes.
    void FightUntilWave(int wave) {
        while (battle.level().wave() < wave && battle.gameTime() < 200.0f) {
            for (Zombie* zombie : battle.Alive())
                zombie->health().ReduceHp(100000.0f);
            battle.world.Step();
        }
    }

    BattleFixture battle;  // level 1: two waves
};

TEST_F(HudTest, TheWaveCounterReadsWaveOfWavesAndTheLastWaveIsDrummedIn) {
    EXPECT_EQ(widgets().wave->text(), "WAVE: 0/2");
    EXPECT_FALSE(widgets().lastWaveBanner->activeSelf());
    battle.ShootStartTarget();
    FightUntilWave(0);
    EXPECT_EQ(widgets().wave->text(), "WAVE: 1/2");
    EXPECT_FALSE(widgets().lastWaveBanner->activeSelf());
    engine::Audio::ClearPlays();
    FightUntilWave(1);
    EXPECT_EQ(widgets().wave->text(), "WAVE: 2/2");
    EXPECT_TRUE(widgets().lastWaveBanner->activeSelf());
    bool drum = false;
    for (const engine::PlayRecord& play : engine::Audio::Plays())
        drum |= play.clip == "sfx_drum";
    EXPECT_TRUE(drum);
}

TEST_F(HudTest, ThePanelButtonSwitchesBetweenGunsAndSupports) {
    engine::Text* page = widgets().panels->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "1/2");
    widgets().panels->Click();
    EXPECT_EQ(page->text(), "2/2");
    EXPECT_TRUE(widgets().supportsPanel->activeSelf());
    EXPECT_FALSE(widgets().gunsPanel->activeSelf());
    widgets().panels->Click();
    EXPECT_EQ(page->text(), "1/2");
    EXPECT_FALSE(widgets().supportsPanel->activeSelf());
    EXPECT_TRUE(widgets().gunsPanel->activeSelf());
}

TEST_F(HudTest, TheMagazineGaugeIsEmptyWithoutStockOrWhileTheCapacityIsUnknown) {
    const engine::Image& gauge = *widgets().magazineFill;
    struct Case {
        int rounds;
        int capacity;
        float fill;
    };
    for (Case c : {Case{15, 30, 0.5f}, Case{0, 0, 0.0f}, Case{5, 0, 0.0f}}) {
        battle.hud().ShowMagazine(c.rounds, c.capacity);
        EXPECT_EQ(gauge.fillAmount(), c.fill) << c.rounds << "/" << c.capacity;
    }

    // A gun chosen before the soldier holds one, then with and without stock.
    GunData& gun = *battle.weapons().GetWeapon(E::WEAPON::fn_p90);
    gun.State().iCurrentAmmo = 30;
    battle.hud().ShowMagazine(1, 2);
    EventHub::PostChangedWeapon(gun);
    EXPECT_EQ(gauge.fillAmount(), 0.0f) << "no gun in hand yet";
    EXPECT_TRUE(gauge.gameObject().activeSelf());
    EXPECT_EQ(gauge.sprite()->name(), gun.spriteOfWeaponShell);
    battle.world.StepSeconds(0.3);  // the first slot puts the starting gun in his hand
    ASSERT_NE(battle.context().soldier().guns().currentHand(), nullptr);
    EventHub::PostChangedWeapon(gun);
    EXPECT_EQ(gauge.fillAmount(), 1.0f) << "the full magazine in his hand";
    gun.State().iCurrentAmmo = 0;
    EventHub::PostChangedWeapon(gun);
    EXPECT_EQ(gauge.fillAmount(), 0.0f) << "a gun without stock";
}

}  // namespace
}  // namespace game

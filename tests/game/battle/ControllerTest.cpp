// The battle controller: its status and the log lines and events of each change, the first end
// of a battle that stands, popups that pause and resume, the head-up display, and a second
// battle after the first.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleController::GAME_STATUS;
using POP_UP = BattleController::POP_UP;

// Counts the end-of-battle announcements.
struct Ends : engine::Component {
    // The hub's events are static and outlive this component, so what is subscribed here has to be
    // taken back in OnDisable.
    void OnEnable() override {
        EventHub::OnGameWin.Subscribe(this, &Ends::Win);
        EventHub::OnGameOver.Subscribe(this, &Ends::Lose);
    }
    void OnDisable() override {
        EventHub::OnGameWin.Unsubscribe(this, &Ends::Win);
        EventHub::OnGameOver.Unsubscribe(this, &Ends::Lose);
    }
    void Win() { ++wins; }
    void Lose() { ++losses; }
    int wins = 0;
    int losses = 0;
};

// gtest makes a new fixture for every TEST_F, so each test starts on a fresh battle of level 1 on
// easy, already begun.
struct ControllerTest : ::testing::Test {
    ControllerTest() { battle.Begin(); }

    BattleController& controller() { return battle.controller(); }
    PopupStack& screens() { return *PopupStack::Instance; }
    std::size_t Logged(const char* line) { return battle.world.log().Count(line); }

    BattleFixture battle;
};

TEST(Controller, TheFirstEndOfABattleStandsAndIsAnnouncedOnce) {
    struct Case {
        GAME_STATUS first;
        GAME_STATUS later;
        POP_UP popup;
        float delay;
    };
    const Case cases[] = {
        {GAME_STATUS::victory, GAME_STATUS::gameover, POP_UP::victory, 1.5f},
        {GAME_STATUS::gameover, GAME_STATUS::victory, POP_UP::gameover, 1.0f},
    };
    for (const Case& c : cases) {
        // Each case needs its own battle, because an end cannot be undone.
        BattleFixture one;
        one.Begin();
        Ends& ends = engine::CreateGameObject("ends").AddComponent<Ends>();
        // Drops the lines logged while the battle was being built, so the counts below belong to
        // the status changes.
        one.world.log().Clear();
        BattleController& controller = one.controller();
        controller.SetGameStatus(c.first);
        // The same end again, then the opposite one: neither may change the status, log a line or
        // announce anything.
        controller.SetGameStatus(c.first);
        controller.SetGameStatus(c.later);
        EXPECT_EQ(controller.eGameStatus, c.first);
        EXPECT_EQ(one.world.log().Count("VICTORY"), c.first == GAME_STATUS::victory ? 1u : 0u);
        EXPECT_EQ(one.world.log().Count("GAME OVER"), c.first == GAME_STATUS::gameover ? 1u : 0u);
        EXPECT_EQ(one.world.log().Count("TIME SCALE: 1"), 1u);
        EXPECT_EQ(ends.wins + ends.losses, 1);

        // Brackets the delay: after a victory there is no popup at 1.45 s and there is one at 1.55
        // s; after a defeat the times are 0.95 s and 1.05 s.
        one.world.StepSeconds(c.delay - 0.05);
        EXPECT_FALSE(PopupStack::Instance->IsShowing(c.popup));
        one.world.StepSeconds(0.1);
        EXPECT_TRUE(PopupStack::Instance->IsShowing(c.popup));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the popup pauses the battle";
        EXPECT_EQ(controller.eGameStatus, GAME_STATUS::pause);
        // The status now reads pause, so a guard that looked for victory or gameover in
        // eGameStatus would let this through; the end has to be remembered apart from it.
        controller.SetGameStatus(c.later);  // a late shot or kill, after the popup
        EXPECT_EQ(controller.eGameStatus, GAME_STATUS::pause);
        EXPECT_EQ(ends.wins + ends.losses, 1);
    }
}

TEST_F(ControllerTest, EveryPopupPausesAndOnlyTheLastOneHiddenResumes) {
    screens().Show(POP_UP::pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::pause);
    screens().Show(POP_UP::note);
    // Cleared after both popups are up, so what is counted below comes from hiding them.
    battle.world.log().Clear();
    screens().Hide(POP_UP::note);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause popup still shows";
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::pause);
    screens().Hide(POP_UP::pause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::playing);
    EXPECT_EQ(Logged("TIME SCALE: 1"), 1u);
    controller().SetGameStatus(GAME_STATUS::playing);
    // Without its number the text matches a line for whatever scale, so one match means the
    // repeated status logged nothing.
    EXPECT_EQ(Logged("TIME SCALE: "), 1u) << "no change, no line";
}

TEST_F(ControllerTest, APausedBattleStallsItsReleasesAndBlowsWhileRealTimeGoesOn) {
    battle.ShootStartTarget();
    battle.world.StepSeconds(3.6);
    // Counted before the striker is added, which is why the later checks compare with released +
    // 1.
    std::size_t released = battle.Alive().size();
    ASSERT_GT(released, 0u);
    // Released close to the line, so that half a second is enough for it to be striking when the
    // pause comes.
    Zombie& striker = battle.Release(E::ZOMBIE::zombie_1, {-4.6f, 0.0f});
    battle.world.StepSeconds(0.5);
    ASSERT_EQ(striker.eStatus, E::ZOMBIE_STATUS::attack);
    int blows = 0;
    struct Counter : engine::Component {
        int* n = nullptr;
        void OnEnable() override { EventHub::OnZombieAttack.Subscribe(this, &Counter::Hit); }
        void OnDisable() override { EventHub::OnZombieAttack.Unsubscribe(this, &Counter::Hit); }
        void Hit(float) { ++*n; }
    };
    // No frame is stepped between adding the component and setting n, so no blow can arrive while
    // the pointer is null.
    engine::CreateGameObject("counter").AddComponent<Counter>().n = &blows;

    controller().buPause->Click();
    ASSERT_TRUE(screens().IsShowing(POP_UP::pause));
    double realBefore = battle.world.engine().clock().unscaledTime();
    float gameBefore = battle.gameTime();
    // The world still steps through 10 s of frames; the pause stops the game's clock, not the
    // engine's.
    battle.world.StepSeconds(10.0);
    EXPECT_EQ(battle.Alive().size(), released + 1);
    EXPECT_EQ(blows, 0);
    EXPECT_EQ(battle.gameTime(), gameBefore);
    // The small allowance covers rounding in the sum of many frame times.
    EXPECT_GE(battle.world.engine().clock().unscaledTime() - realBefore, 10.0 - 1e-6);

    screens().Hide(POP_UP::pause);
    battle.world.StepSeconds(3.0);
    // The pause held the releases and blows back without cancelling them: both go on once the
    // popup is hidden.
    EXPECT_GT(battle.Alive().size(), released + 1);
    EXPECT_GT(blows, 0);
}

TEST_F(ControllerTest, ASceneChangeUnderWayKeepsTheBattleItLeavesStill) {
    controller().buPause->Click();
    SceneChanger::Instance->ChangeTo(SceneChanger::SCENE::Gameplay);
    // Hiding the last popup would normally resume the battle. With a scene change begun it must
    // not, or the battle being left would play on.
    screens().Hide(POP_UP::pause);
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::pause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the scene change runs the clock itself";
    // A Ref turns false when its object is destroyed, so it can be tested after the change, where
    // a plain reference would dangle.
    engine::Ref<BattleController> first = &controller();
    battle.world.StepSeconds(1.0);
    EXPECT_FALSE(first) << "the first battle is gone";
    ASSERT_TRUE(BattleController::Instance) << "the next battle has its own controller";
    EXPECT_NE(BattleController::Instance, first);
    // The new battle gets two frames, as Begin gives the first one, before its status is read.
    battle.world.Step(2);
    EXPECT_EQ(BattleController::Instance->eGameStatus, GAME_STATUS::playing);
    EXPECT_TRUE(LevelDriver::Instance);
}

TEST_F(ControllerTest, TheWaveCounterReadsWaveOfWavesAndTheLastWaveIsDrummedIn) {
    // The counter shows the wave index plus one. The index is -1 before the first wave, which
    // gives 0 of 2; 0 gives 1 and 1 gives 2, the last.
    EXPECT_EQ(controller().txtWave->text(), "WAVE: 0/2");
    EXPECT_FALSE(controller().objLastWave->activeSelf());
    // Forgets earlier sounds, so a drum found at the end was played by the calls below.
    engine::Audio::ClearPlays();
    // The index is set by hand and the handler called directly, so no wave has to be fought.
    battle.level().iCurrentWave = 0;
    controller().HandleShowTextWave();
    EXPECT_EQ(controller().txtWave->text(), "WAVE: 1/2");
    EXPECT_FALSE(controller().objLastWave->activeSelf());
    battle.level().iCurrentWave = 1;
    controller().HandleShowTextWave();
    EXPECT_EQ(controller().txtWave->text(), "WAVE: 2/2");
    EXPECT_TRUE(controller().objLastWave->activeSelf());
    bool drum = false;
    for (const engine::PlayRecord& play : engine::Audio::Plays())
        drum |= play.clip == "sfx_drum";
    EXPECT_TRUE(drum);
}

TEST_F(ControllerTest, ThePanelButtonSwitchesBetweenGunsAndSupports) {
    // The label is found as a child of the button and kept: the same text object must change from
    // page to page.
    engine::Text* page =
        controller().buCallSupport->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "1/2");
    controller().buCallSupport->Click();
    EXPECT_EQ(page->text(), "2/2");
    EXPECT_TRUE(controller().PANEL_SUPPORT->activeSelf());
    EXPECT_FALSE(controller().PANEL_WEAPON->activeSelf());
    controller().buCallSupport->Click();
    EXPECT_EQ(page->text(), "1/2");
    EXPECT_FALSE(controller().PANEL_SUPPORT->activeSelf());
    EXPECT_TRUE(controller().PANEL_WEAPON->activeSelf());
}

TEST_F(ControllerTest, TheMagazineGaugeIsEmptyWithoutStockOrWhileTheCapacityIsUnknown) {
    GunData& gun = *battle.weapons().GetWeapon(E::WEAPON::fn_p90);
    struct Case {
        int stock;
        std::optional<BattleController::Magazine> magazine;
        float fill;
    };
    // 15 of 30 rounds fills half. A capacity of 0 must give an empty bar rather than 0 / 0, and so
    // must a magazine that is not known. In the last case the gun has no stock, which counts for
    // more than the 15 rounds reported.
    const Case cases[] = {
        {30, BattleController::Magazine{15, 30}, 0.5f},
        {30, BattleController::Magazine{0, 0}, 0.0f},
        {30, std::nullopt, 0.0f},
        {0, BattleController::Magazine{15, 30}, 0.0f},
    };
    for (const Case& c : cases) {
        gun.State().iCurrentAmmo = c.stock;
        controller().currentMagazine = [m = c.magazine] { return m; };
        // The gauge is brought up to date by this event, so the stock and the magazine are set
        // before it is posted.
        EventHub::PostChangedWeapon(gun);
        EXPECT_EQ(controller().m_WeaponShell.imaBar->fillAmount(), c.fill);
        EXPECT_TRUE(controller().m_WeaponShell.imaBar->gameObject().activeSelf());
        EXPECT_EQ(controller().m_WeaponShell.imaBar->sprite()->name(), gun.spriteOfWeaponShell);
    }
    // 0 / 0 is NaN, which fails every ordered comparison and can slip through a plain clamp; the
    // bar has to turn it into 0.
    controller().m_WeaponShell.ShowBar(0.0f / 0.0f);
    EXPECT_EQ(controller().m_WeaponShell.imaBar->fillAmount(), 0.0f);
}

TEST_F(ControllerTest, LosingThePlayerPausesTheBattleUntilThePlayerResumesIt) {
    engine::Input::InjectFocus(false);
    // The loss of focus is acted on in a frame, not when it is injected.
    battle.world.Step();
    EXPECT_TRUE(screens().IsShowing(POP_UP::pause));
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Input::InjectFocus(true);
    battle.world.StepSeconds(1.0);
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::pause) << "coming back resumes nothing";
    screens().Hide(POP_UP::pause);
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::playing);

    // One step later the victory popup is not due yet, so the check sees the answer to the lost
    // focus alone.
    controller().SetGameStatus(GAME_STATUS::victory);
    engine::Input::InjectFocus(false);
    battle.world.Step();
    EXPECT_FALSE(screens().IsShowing(POP_UP::pause)) << "only a battle being played pauses";
}

TEST_F(ControllerTest, TheStateLogSeesTheBattleItsTargetAndEveryZombieOnTheField) {
    auto& links = ScenarioLinks::Instance->LINKS;
    // The link is a callable that may be empty, so it is checked before it is called.
    ASSERT_TRUE(links.battle);
    BattleState state;
    ASSERT_TRUE(links.battle(state));
    EXPECT_EQ(state.status, "playing");
    EXPECT_EQ(state.wave, -1);
    EXPECT_EQ(state.totalWaves, 2);
    ASSERT_TRUE(state.startTarget);
    EXPECT_EQ(*state.startTarget, battle.startTarget());
    Zombie& z = battle.Release(E::ZOMBIE::zombie_1, {5.0f, -1.0f});
    battle.ShootStartTarget();
    battle.world.Step();
    // Emptied before it is filled again, so the target and zombies below cannot be left over from
    // the first answer.
    state = {};
    ASSERT_TRUE(links.battle(state));
    EXPECT_FALSE(state.startTarget);
    // The shot has called the first wave, but one frame later none of its zombies is out, so the
    // one released by hand stands alone.
    ASSERT_EQ(state.zombies.size(), 1u);
    EXPECT_EQ(state.zombies[0].kind, "zombie_1");
    EXPECT_EQ(state.zombies[0].hp, z.HEALTH.iHP);
    EXPECT_EQ(state.zombies[0].x, z.vCURRENT_POS().x);
    EXPECT_EQ(state.zombies[0].state, "moving");
}

TEST_F(ControllerTest, SpaceFreezesTheBattleAndGivesItsTimeBack) {
    engine::Input::InjectKey(engine::Key::Space, true);
    battle.world.Step();
    // The key is let go for a frame so that the next press counts as a new one. Time is still
    // stopped after that, so Space works as a switch and need not be held.
    engine::Input::InjectKey(engine::Key::Space, false);
    battle.world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(controller().eGameStatus, GAME_STATUS::playing) << "the status is left alone";
    engine::Input::InjectKey(engine::Key::Space, true);
    battle.world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace game

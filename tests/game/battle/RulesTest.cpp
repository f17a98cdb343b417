// The battle's rules: its status and the log lines and events of each change, the first end of
// a battle that stands, popups that stop its time and the last one hidden that lets it run, the
// player lost and the freeze key, and a second battle after the first.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/foundation/EventHub.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleRules::GAME_STATUS;
using POP_UP = BattleRules::POP_UP;

// Counts the end-of-battle announcements.
struct Ends : engine::Component {
    // The hub holds this component as a subscriber from enable to disable, so the two methods must
    // name the same handlers; a pair left out would keep calling into a component no longer in
    // use.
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

struct RulesTest : ::testing::Test {
    // googletest builds a new RulesTest for each TEST_F, so every test body starts in its own
    // battle that has already begun. The member battle is constructed before this body runs.
    RulesTest() { battle.Begin(); }

    // Looked up again at each call, so after a scene change it gives the rules of the battle now
    // running. A reference kept from before would dangle.
    BattleRules& rules() { return battle.rules(); }
    PopupStack& screens() { return battle.services().popups(); }
    // Part of a line is enough to match: "TIME SCALE: " also counts the line "TIME SCALE: 1".
    std::size_t Logged(const char* line) { return battle.world.log().Count(line); }

    BattleFixture battle;
};

TEST(Rules, TheFirstEndOfABattleStandsAndIsAnnouncedOnce) {
    struct Case {
        GAME_STATUS first;
        GAME_STATUS later;
        POP_UP popup;
        // Game seconds from the end of the battle to its popup.
        float delay;
    };
    // Both orders are tried, so the test fails if one kind of end could overrule the other.
    const Case cases[] = {
        {GAME_STATUS::victory, GAME_STATUS::gameover, POP_UP::victory, 1.5f},
        {GAME_STATUS::gameover, GAME_STATUS::victory, POP_UP::gameover, 1.0f},
    };
    for (const Case& c : cases) {
        BattleFixture one;
        one.Begin();
        Ends& ends = engine::CreateGameObject("ends").AddComponent<Ends>();
        // Begin may log lines of its own; the counts below must cover the three status changes
        // alone.
        one.world.log().Clear();
        BattleRules& rules = one.rules();
        // The end, the same end repeated, then the opposite end: the last two calls must change
        // nothing and announce nothing.
        rules.SetGameStatus(c.first);
        rules.SetGameStatus(c.first);
        rules.SetGameStatus(c.later);
        EXPECT_EQ(rules.status(), c.first);
        EXPECT_EQ(one.world.log().Count("VICTORY"), c.first == GAME_STATUS::victory ? 1u : 0u);
        EXPECT_EQ(one.world.log().Count("GAME OVER"), c.first == GAME_STATUS::gameover ? 1u : 0u);
        EXPECT_EQ(one.world.log().Count("TIME SCALE: 1"), 1u);
        // The sum catches a repeated announcement as well as one of the opposite end.
        EXPECT_EQ(ends.wins + ends.losses, 1);

        PopupStack& screens = one.services().popups();
        // Brackets the delay by 0.05 s on each side: for a victory the popup must be absent at
        // 1.45 s and present at 1.55 s.
        one.world.StepSeconds(c.delay - 0.05);
        EXPECT_FALSE(screens.IsShowing(c.popup));
        one.world.StepSeconds(0.1);
        EXPECT_TRUE(screens.IsShowing(c.popup));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the popup pauses the battle";
        EXPECT_EQ(rules.status(), GAME_STATUS::pause);
        rules.SetGameStatus(c.later);  // a late shot or kill, after the popup
        EXPECT_EQ(rules.status(), GAME_STATUS::pause);
        EXPECT_EQ(ends.wins + ends.losses, 1);
    }
}

TEST_F(RulesTest, EveryPopupPausesAndOnlyTheLastOneHiddenResumes) {
    screens().Show(POP_UP::pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(rules().status(), GAME_STATUS::pause);
    screens().Show(POP_UP::note);
    // Cleared once both popups are up, so what is counted below comes from the hiding alone.
    battle.world.log().Clear();
    screens().Hide(POP_UP::note);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause popup still shows";
    EXPECT_EQ(rules().status(), GAME_STATUS::pause);
    screens().Hide(POP_UP::pause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(rules().status(), GAME_STATUS::playing);
    EXPECT_EQ(Logged("TIME SCALE: 1"), 1u);
    // The battle is already playing, so the total stays at the one line logged by the last Hide.
    rules().SetGameStatus(GAME_STATUS::playing);
    EXPECT_EQ(Logged("TIME SCALE: "), 1u) << "no change, no line";
}

TEST_F(RulesTest, APausedBattleStallsItsReleasesAndBlowsWhileRealTimeGoesOn) {
    // Shooting the start target sets the releases going; 3.6 s is long enough for at least one
    // zombie to be out.
    battle.ShootStartTarget();
    battle.world.StepSeconds(3.6);
    std::size_t released = battle.Alive().size();
    ASSERT_GT(released, 0u);
    // Released after the count was taken, which is why later checks use released + 1. It stands
    // near enough to the line to be attacking within half a second.
    Zombie& striker = battle.Release(E::ZOMBIE::zombie_1, {-4.6f, 0.0f});
    battle.world.StepSeconds(0.5);
    ASSERT_EQ(striker.status(), E::ZOMBIE_STATUS::attack);
    int blows = 0;
    struct Counter : engine::Component {
        int* n = nullptr;
        void OnEnable() override { EventHub::OnZombieAttack.Subscribe(this, &Counter::Hit); }
        void OnDisable() override { EventHub::OnZombieAttack.Unsubscribe(this, &Counter::Hit); }
        void Hit(float) { ++*n; }
    };
    // n is still null while AddComponent runs OnEnable. That holds because no blow is posted
    // before the assignment at the end of this statement.
    engine::CreateGameObject("counter").AddComponent<Counter>().n = &blows;

    battle.widgets().pause->Click();
    ASSERT_TRUE(screens().IsShowing(POP_UP::pause));
    double realBefore = battle.world.engine().clock().unscaledTime();
    float gameBefore = battle.gameTime();
    // Ten seconds paused against three seconds resumed below: the shorter span brings new releases
    // and blows, so their absence here is due to the pause.
    battle.world.StepSeconds(10.0);
    EXPECT_EQ(battle.Alive().size(), released + 1);
    EXPECT_EQ(blows, 0);
    EXPECT_EQ(battle.gameTime(), gameBefore);
    // The slack of 1e-6 absorbs rounding from adding up many frame times.
    EXPECT_GE(battle.world.engine().clock().unscaledTime() - realBefore, 10.0 - 1e-6);

    screens().Hide(POP_UP::pause);
    battle.world.StepSeconds(3.0);
    EXPECT_GT(battle.Alive().size(), released + 1);
    EXPECT_GT(blows, 0);
}

TEST_F(RulesTest, ASceneChangeUnderWayKeepsTheBattleItLeavesStill) {
    // The order matters: the scene change must be under way when the popup is hidden, since hiding
    // the last popup would otherwise set the battle playing again.
    battle.widgets().pause->Click();
    battle.services().scenes().ChangeTo(vocab::SceneChanger::SCENE::Gameplay);
    screens().Hide(POP_UP::pause);
    EXPECT_EQ(rules().status(), GAME_STATUS::pause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the scene change runs the clock itself";
    // A Ref turns false once its object is destroyed, so the old rules can be asked about after
    // the change without touching freed memory.
    engine::Ref<BattleRules> first = &rules();
    battle.world.StepSeconds(1.0);
    EXPECT_FALSE(first) << "the first battle is gone";
    engine::Ref<BattleRules> next = &battle.rules();
    EXPECT_TRUE(next) << "the next battle has its own rules";
    battle.world.Step(2);
    EXPECT_EQ(battle.rules().status(), GAME_STATUS::playing);
    EXPECT_NE(battle.context().level(), nullptr);
}

TEST_F(RulesTest, LosingThePlayerPausesTheBattleUntilThePlayerResumesIt) {
    engine::Input::InjectFocus(false);
    battle.world.Step();
    EXPECT_TRUE(screens().IsShowing(POP_UP::pause));
    EXPECT_EQ(rules().status(), GAME_STATUS::pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Input::InjectFocus(true);
    battle.world.StepSeconds(1.0);
    EXPECT_EQ(rules().status(), GAME_STATUS::pause) << "coming back resumes nothing";
    screens().Hide(POP_UP::pause);
    EXPECT_EQ(rules().status(), GAME_STATUS::playing);

    // The single frame after this is far shorter than the 1.5 s before the victory popup, so the
    // battle is still in its ended state when the focus goes.
    rules().SetGameStatus(GAME_STATUS::victory);
    engine::Input::InjectFocus(false);
    battle.world.Step();
    EXPECT_FALSE(screens().IsShowing(POP_UP::pause)) << "only a battle being played pauses";
}

TEST_F(RulesTest, SpaceFreezesTheBattleAndGivesItsTimeBack) {
    // Down and up each get a frame of their own, so that the second press further down counts as a
    // new press and not as the key still held.
    engine::Input::InjectKey(engine::Key::Space, true);
    battle.world.Step();
    engine::Input::InjectKey(engine::Key::Space, false);
    battle.world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(rules().status(), GAME_STATUS::playing) << "the status is left alone";
    engine::Input::InjectKey(engine::Key::Space, true);
    battle.world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace game

// Timers invoked by name: once, repeating, cancelled, and what disabling does to them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Starts named timers on one component, advances the world's clock and compares the names that
// fired, in order. The callbacks write to `fired`, while IsInvoking() shows what is still pending.
// Timers fire only while the world is stepped, so everything set up between two steps is in place
// before the next pass.
struct InvokeTest : ::testing::Test {
    TestWorld world;
    // Needs the world to exist already. Members are initialised in the order they are declared, so
    // `world` must stay above this one.
    engine::Component& owner = engine::CreateGameObject("turret").AddComponent<engine::Component>();
    std::vector<std::string> fired;
};

TEST_F(InvokeTest, InvokeFiresOnceAfterItsDelay) {
    owner.Invoke("reload", 0.5f, [&] { fired.push_back("reload"); });
    EXPECT_TRUE(owner.IsInvoking("reload"));
    // The two steps stop on either side of the 0.5 s delay, at 0.45 s and 0.55 s.
    world.StepSeconds(0.45);
    EXPECT_TRUE(fired.empty());
    world.StepSeconds(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"reload"}));
    EXPECT_FALSE(owner.IsInvoking("reload"));
    world.StepSeconds(1.0);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(InvokeTest, InvokeRepeatingKeepsItsCadence) {
    owner.InvokeRepeating("attack", 0.0f, 0.25f, [&] { fired.push_back("hit"); });
    world.StepSeconds(1.0);
    // 1.0 / 0.25 = 4 repeats on top of the one at 0, so the firing due right at the end counts
    // too.
    EXPECT_EQ(fired.size(), 5u) << "at 0, 0.25, 0.5, 0.75 and 1.0 s";
}

TEST_F(InvokeTest, TimersRunEarliestFirst) {
    // Started in the opposite order to their due times, so firing in order of creation would fail
    // here.
    owner.Invoke("late", 0.2f, [&] { fired.push_back("late"); });
    owner.Invoke("early", 0.1f, [&] { fired.push_back("early"); });
    world.StepSeconds(0.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
}

TEST_F(InvokeTest, CancelInvokeByNameLeavesTheOthers) {
    owner.Invoke("a", 0.1f, [&] { fired.push_back("a"); });
    owner.Invoke("b", 0.1f, [&] { fired.push_back("b"); });
    owner.CancelInvoke("a");
    world.StepSeconds(0.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
}

TEST_F(InvokeTest, ATimerCancelledByAnEarlierOneInTheSameFrameDoesNotFire) {
    // Both are due at 0.1 s, so "second" may already be due when "first" cancels it. A due timer
    // must still be pending when its turn comes.
    owner.Invoke("first", 0.1f, [&] {
        fired.push_back("first");
        owner.CancelInvoke("second");
    });
    owner.Invoke("second", 0.1f, [&] { fired.push_back("second"); });
    world.StepSeconds(0.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
}

TEST_F(InvokeTest, DisablingCancelsPendingInvokes) {
    owner.Invoke("explode", 0.1f, [&] { fired.push_back("boom"); });
    owner.InvokeRepeating("tick", 0.0f, 0.05f, [&] { fired.push_back("tick"); });
    // Switching the object back on does not bring the timers back; otherwise "tick", with no delay
    // at all, would fire in the steps below.
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    world.StepSeconds(0.5);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(owner.IsInvoking());
}

TEST_F(InvokeTest, InvokesStallWhileTheGameIsPaused) {
    world.engine().clock().SetTimeScale(0.0f);
    owner.Invoke("spawn", 0.1f, [&] { fired.push_back("spawn"); });
    // At time scale 0 this second adds nothing to the timer's 0.1 s, so the full delay is still to
    // run once the scale is back at 1.
    world.StepSeconds(1.0);
    EXPECT_TRUE(fired.empty());
    world.engine().clock().SetTimeScale(1.0f);
    world.StepSeconds(0.15);
    EXPECT_EQ(fired.size(), 1u);
}

// A wave's timer releases its zombies on timers of their own: they are seen and may be cancelled
// at once, but none fires before the next frame's pass, however many there are.
TEST_F(InvokeTest, TimersStartedByAFiringOneWaitForTheNextPass) {
    bool seen = false;
    owner.Invoke("wave", 0.1f, [&] {
        fired.push_back("wave");
        for (int i = 0; i < 64; ++i)
            owner.Invoke("release", 0.0f, [&] { fired.push_back("release"); });
        owner.Invoke("spare", 0.0f, [&] { fired.push_back("spare"); });
        // Asked inside the callback, because "spare" is cancelled before the pass ends.
        seen = owner.IsInvoking("release") && owner.IsInvoking("spare");
        owner.CancelInvoke("spare");
    });
    world.StepSeconds(0.1);
    ASSERT_EQ(fired, std::vector<std::string>{"wave"});
    EXPECT_TRUE(seen);
    EXPECT_TRUE(owner.IsInvoking("release"));
    EXPECT_FALSE(owner.IsInvoking("spare"));
    world.Step();
    // One wave and 64 releases; the cancelled spare adds nothing.
    EXPECT_EQ(fired.size(), 65u);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "release"), 64);
    EXPECT_FALSE(owner.IsInvoking(""));
}

}  // namespace

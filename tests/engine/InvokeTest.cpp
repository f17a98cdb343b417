// Timers invoked by name: once, repeating, cancelled, and what disabling does to them.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

struct InvokeTest : ::testing::Test {
    TestWorld world;
    engine::Component& owner = engine::CreateGameObject("turret").AddComponent<engine::Component>();
    std::vector<std::string> fired;
};

TEST_F(InvokeTest, InvokeFiresOnceAfterItsDelay) {
    owner.Invoke("reload", 0.5f, [&] { fired.push_back("reload"); });
    EXPECT_TRUE(owner.IsInvoking("reload"));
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
    EXPECT_EQ(fired.size(), 5u) << "at 0, 0.25, 0.5, 0.75 and 1.0 s";
}

TEST_F(InvokeTest, TimersRunEarliestFirst) {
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
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    world.StepSeconds(0.5);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(owner.IsInvoking());
}

TEST_F(InvokeTest, InvokesStallWhileTheGameIsPaused) {
    world.engine().clock().SetTimeScale(0.0f);
    owner.Invoke("spawn", 0.1f, [&] { fired.push_back("spawn"); });
    world.StepSeconds(1.0);
    EXPECT_TRUE(fired.empty());
    world.engine().clock().SetTimeScale(1.0f);
    world.StepSeconds(0.15);
    EXPECT_EQ(fired.size(), 1u);
}

}  // namespace

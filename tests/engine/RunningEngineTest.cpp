// The platform and the frame time know no engine, yet they reach the running one: App::Quit
// ends its loop and Time reads its clock. With two alive (a test world inside a test), the
// newest is the running one until it goes, and then the one before is again.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/time/Time.h"

namespace {

TEST(RunningEngine, QuitAndTheFrameTimeReachTheNewestEngineAlive) {
    engine::Engine outer;
    outer.clock().SetTimeScale(0.5f);
    {
        engine::Engine inner;
        inner.clock().SetTimeScale(2.0f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
        engine::App::Quit(7);
        EXPECT_TRUE(inner.quitRequested());
        EXPECT_EQ(inner.exitCode(), 7);
        EXPECT_FALSE(outer.quitRequested());
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Time::SetTimeScale(0.25f);
    EXPECT_FLOAT_EQ(outer.clock().timeScale(), 0.25f);
    engine::App::Quit(3);
    EXPECT_TRUE(outer.quitRequested());
    EXPECT_EQ(outer.exitCode(), 3);
}

}  // namespace

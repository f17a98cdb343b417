// The frame loop when the host calls the frames (a browser's animation frames): it never
// sleeps, holds the target frame rate whatever the display's rate, and measures real time.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/FrameLoop.h"
#include "engine/core/Engine.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Feeds engine::FrameLoop a clock the test moves by hand, then checks how many frames ran and what
// time the engine measured. In the host-paced tests each display frame is a change of `now`
// followed by a Tick(), which may run a frame or let the call pass. The last two tests leave that
// setup: one follows the callbacks of RunFrames, the other lets hooks supply the frame lengths to
// Run().
struct HostPacedLoop {
    TestWorld world;
    double now = 100.0;

    // Forces host pacing whatever limits are passed in. The loop's clock reads `now` through
    // `this`, so this object must stay in place and outlive the loop.
    engine::FrameLoop Make(engine::FrameLimits limits = {}) {
        limits.hostPaced = true;
        return engine::FrameLoop(world.engine(), limits, [this] { return now; });
    }
};

// The expected rate is the lower of display and target: 120 Hz with target 60 gives 60, 30 Hz with
// target 60 gives 30.
struct PacingCase {
    double displayHz;
    int targetFps;
    double expectedFps;
};

TEST(FrameLoopTest, HostPacedFramesHoldTheTargetRateOnAnyDisplay) {
    const PacingCase cases[] = {
        {60, 60, 60}, {120, 60, 60}, {90, 60, 60}, {144, 60, 60},
        {60, 30, 30}, {30, 60, 30},  {60, -1, 60},  // no target: 60, as on the desktop
    };
    for (const PacingCase& c : cases) {
        HostPacedLoop host;
        host.world.engine().clock().SetTargetFrameRate(c.targetFps);
        engine::FrameLoop loop = host.Make();
        const int calls = static_cast<int>(c.displayHz * 10);  // ten seconds of display frames
        // The offset cycles through -0.05, 0 and +0.05 of a display interval, so the shortest gap
        // between calls is 0.9 of one. At 60 Hz that is 15 ms, and a loop insisting on a full 16.7
        // ms since its last frame would drop frames.
        for (int i = 0; i < calls; ++i) {
            // The display's rhythm jitters a little around its rate.
            host.now = 100.0 + (i + ((i % 3) - 1) * 0.05) / c.displayHz;
            ASSERT_TRUE(loop.Tick());
        }
        double fps = static_cast<double>(loop.framesRun()) / 10.0;
        EXPECT_NEAR(fps, c.expectedFps, 1.0)
            << c.displayHz << " Hz display, target " << c.targetFps;
        EXPECT_NEAR(host.world.engine().clock().unscaledTime(), 10.0, 0.1)
            << "frames measure real time (" << c.displayHz << " Hz, target " << c.targetFps << ")";
    }
}

TEST(FrameLoopTest, HostPacedCallThatComesTooEarlyRunsNoFrame) {
    HostPacedLoop host;
    engine::FrameLoop loop = host.Make();
    EXPECT_TRUE(loop.Tick());
    host.now += 0.004;
    // True means "keep calling", not "a frame ran": only 4 ms of the 16.7 ms have passed, and the
    // count stays at 1.
    EXPECT_TRUE(loop.Tick());
    EXPECT_EQ(loop.framesRun(), 1);
    EXPECT_EQ(host.world.engine().clock().frameCount(), 1);
    host.now += 0.013;
    EXPECT_TRUE(loop.Tick());
    EXPECT_EQ(loop.framesRun(), 2);
    // The delta runs from the last frame, not the last call: 4 ms + 13 ms = 17 ms.
    EXPECT_NEAR(host.world.engine().clock().unscaledDeltaTime(), 0.017, 1e-4);
}

TEST(FrameLoopTest, HostPacedLoopAfterAStallGoesOnAtTheTargetRate) {
    HostPacedLoop host;
    host.world.engine().clock().SetTargetFrameRate(30);
    engine::FrameLoop loop = host.Make();
    loop.Tick();
    host.now += 5.0;  // the page was hidden: no animation frames for a while
    loop.Tick();
    EXPECT_FLOAT_EQ(host.world.engine().clock().unscaledDeltaTime(),
                    static_cast<float>(engine::Clock::kMaximumDeltaTime));
    // No burst of catch-up frames: a second of 60 Hz display frames runs 30 frames.
    for (int i = 1; i <= 60; ++i) {
        // At target 30 every second call runs a frame, so 60 calls add 30 to the two frames
        // already run.
        host.now += 1.0 / 60.0;
        loop.Tick();
    }
    EXPECT_EQ(loop.framesRun(), 2 + 30);
}

TEST(FrameLoopTest, HostPacedLoopEndsAtItsLimitsAndWhenTheGameQuits) {
    HostPacedLoop host;
    engine::FrameLimits limits;
    limits.frames = 3;
    engine::FrameLoop loop = host.Make(limits);
    std::vector<bool> answers;
    for (int i = 0; i < 5; ++i) {
        answers.push_back(loop.Tick());
        host.now += 1.0 / 60.0;
    }
    // The third call still runs its frame and answers false at once; the later calls run nothing.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(loop.framesRun(), 3);

    HostPacedLoop quitting;
    engine::FrameLoop open = quitting.Make();
    EXPECT_TRUE(open.Tick());
    quitting.world.engine().RequestQuit(0);
    quitting.now += 1.0 / 60.0;
    // A quit asked for between calls stops the loop before another frame, so the count stays at 1.
    EXPECT_FALSE(open.Tick());
    EXPECT_EQ(open.framesRun(), 1);
}

TEST(FrameLoopTest, RunFramesCallsFinishedOnceAfterTheLastFrame) {
    if (engine::HostPacesFrames()) GTEST_SKIP() << "the page runs these frames after the test";
    std::vector<int> journal;
    int frame = 0;
    engine::RunFrames(
        [&] {
            // Frame numbers start at 1, which leaves 0 free to mark the finished callback. The
            // frame that answers false has still run.
            journal.push_back(++frame);
            return frame < 3;
        },
        [&] { journal.push_back(0); });
    EXPECT_EQ(journal, (std::vector<int>{1, 2, 3, 0}));
}

TEST(FrameLoopTest, HooksGiveTheFramesTheirLengthAndSeeEachOneRun) {
    TestWorld world;
    engine::FrameLoop loop(world.engine(), {});
    // Powers of two add up exactly in binary, so the start times can be compared with plain
    // equality: 0.25 + 0.125 = 0.375.
    std::vector<double> lengths = {0.25, 0.125, 0.0625};
    std::size_t next = 0;
    std::vector<double> startsSeen;
    int after = 0;
    engine::FrameHooks hooks;
    hooks.nextDelta = [&]() -> std::optional<double> {
        if (next == lengths.size()) return std::nullopt;
        return lengths[next++];
    };
    hooks.beforeFrame = [&](double delta) {
        // The number of starts seen so far is the index of this frame's length, so the check must
        // come before the push.
        EXPECT_EQ(delta, lengths[startsSeen.size()]);
        startsSeen.push_back(world.engine().clock().unscaledTime());
    };
    hooks.afterFrame = [&] { ++after; };
    loop.SetHooks(std::move(hooks));
    EXPECT_EQ(loop.Run(), 3) << "the run ends when the lengths run out";
    EXPECT_EQ(startsSeen, (std::vector<double>{0.0, 0.25, 0.375}));
    EXPECT_EQ(after, 3);
    EXPECT_DOUBLE_EQ(world.engine().clock().unscaledTime(), 0.4375);
    EXPECT_FALSE(loop.Tick()) << "and stays ended";
}

}  // namespace

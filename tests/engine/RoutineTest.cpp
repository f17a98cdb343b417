// Routines: waits in game and real time, frames, conditions, nesting and stopping.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

using engine::Routine;
using testing_support::TestWorld;

namespace {

// A component whose routines write what they did into `log`.
struct Runner : engine::Component {
    // Shared by every routine on this runner, so with two running at once the size counts the
    // entries of both.
    std::vector<std::string> log;

    // One entry means the wait is still on, two that it is over; the tests read the size that way.
    Routine Waits(float seconds, bool realtime) {
        log.push_back("begin");
        if (realtime) {
            co_await engine::WaitForSecondsRealtime{seconds};
        } else {
            co_await engine::WaitForSeconds{seconds};
        }
        log.push_back("end");
    }
    Routine Child() {
        log.push_back("child begin");
        co_await engine::NextFrame{};
        log.push_back("child end");
    }
    // The child runs inside the parent's own start up to its first wait, so both "begin" entries
    // are there before any frame has passed. The parent goes on in the same frame in which the
    // child ends.
    Routine Parent() {
        log.push_back("parent begin");
        co_await Child();
        log.push_back("parent end");
    }
    // Never returns by itself: it ends only when something stops it. The first tick comes one
    // frame after the start, so the log grows by one a frame for each running copy.
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
            log.push_back("tick");
        }
    }
    // Waits a frame first, so that the exception comes while the engine is resuming the routine
    // and not inside StartRoutine.
    Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("wave broke");
    }
};

struct RoutineTest : ::testing::Test {
    TestWorld world;
    // Members are built in the order they are declared, so the world above exists before this
    // object is made in it. The reference dangles once a test has destroyed the object and stepped
    // the world.
    Runner& runner = engine::CreateGameObject("runner").AddComponent<Runner>();
};

// What a wait of one second does in two real seconds. At a time scale of 0.25 only half a game
// second passes, so the slow case is still waiting.
struct WaitCase {
    const char* name;
    bool realtime;
    float timeScale;
    bool endsWithinTwoSeconds;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, GameTimeWaitsStallAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    const WaitCase& c = GetParam();
    // Set before the routine starts, so that the whole wait runs at this scale.
    engine::Time::SetTimeScale(c.timeScale);
    runner.StartRoutine(runner.Waits(1.0f, c.realtime));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"})) << "runs at once to its first wait";
    world.StepSeconds(2.0);
    // Compared as two truths, so a case that should still be waiting fails if its wait ends, just
    // as the others fail if theirs does not.
    EXPECT_EQ(runner.log.size() == 2, c.endsWithinTwoSeconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaitTest,
                         ::testing::Values(WaitCase{"game_time", false, 1.0f, true},
                                           WaitCase{"game_time_paused", false, 0.0f, false},
                                           WaitCase{"game_time_slow", false, 0.25f, false},
                                           WaitCase{"real_time", true, 1.0f, true},
                                           WaitCase{"real_time_paused", true, 0.0f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Pins the exact frame from both sides: a wait that ended early would show after 59 frames, one
// that ended late after the sixtieth.
TEST_F(RoutineTest, AOneSecondWaitEndsOnTheSixtiethFrame) {
    runner.StartRoutine(runner.Waits(1.0f, false));
    world.Step(59);
    EXPECT_EQ(runner.log.size(), 1u);
    world.Step(1);
    EXPECT_EQ(runner.log.size(), 2u);
}

TEST_F(RoutineTest, ARoutineAwaitingAnotherGoesOnWhenTheOtherEnds) {
    runner.StartRoutine(runner.Parent());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent begin", "child begin"}));
    world.Step();
    EXPECT_EQ(runner.log,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

// The wait crosses from one component to another: the handle is all the waiter knows of the
// runner's routine. It lasts half a second, so it is still on after 0.4 and over after 0.6; which
// frame wakes the waiter is left open.
TEST_F(RoutineTest, AwaitingAStartedRoutineByItsHandle) {
    struct Waiter : engine::Component {
        bool done = false;
        Routine WaitFor(engine::RoutineHandle h) {
            co_await h;
            done = true;
        }
    };
    auto& waiter = runner.gameObject().AddComponent<Waiter>();
    engine::RoutineHandle slow = runner.StartRoutine(runner.Waits(0.5f, false));
    waiter.StartRoutine(waiter.WaitFor(slow));
    world.StepSeconds(0.4);
    EXPECT_FALSE(waiter.done);
    world.StepSeconds(0.2);
    EXPECT_TRUE(waiter.done);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    struct Gate : engine::Component {
        bool open = false;
        int passed = 0;
        Routine Pass() {
            co_await engine::WaitUntil{[this] { return open; }};
            ++passed;
        }
    };
    auto& gate = runner.gameObject().AddComponent<Gate>();
    // Open before the routine starts, so that only the rule of checking from the next frame can
    // hold it back.
    gate.open = true;
    gate.StartRoutine(gate.Pass());
    EXPECT_EQ(gate.passed, 0);
    world.Step();
    EXPECT_EQ(gate.passed, 1);
}

// Two routines tick once each in the first frame, which makes 2. With one stopped the next frame
// adds one, which makes 3, and after StopAllRoutines the count stays there.
TEST_F(RoutineTest, StopRoutineAndStopAllEndTheirFrames) {
    engine::RoutineHandle a = runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Forever());
    world.Step();
    EXPECT_EQ(runner.log.size(), 2u);
    runner.StopRoutine(a);
    world.Step();
    EXPECT_EQ(runner.log.size(), 3u);
    runner.StopAllRoutines();
    world.Step(3);
    EXPECT_EQ(runner.log.size(), 3u);
    // A silent log could also mean routines that are kept but never resumed; the count shows that
    // they are gone.
    EXPECT_EQ(world.engine().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DisablingOrDeactivatingEndsTheRoutinesForGood) {
    runner.StartRoutine(runner.Forever());
    world.Step();
    runner.gameObject().SetActive(false);
    // Switched back on with no frame between, so the routine must have ended at the moment of
    // deactivation and not at a later check.
    runner.gameObject().SetActive(true);
    world.Step(3);
    EXPECT_EQ(runner.log.size(), 1u)
        << "a pooled object that comes back does not wake old routines";

    runner.StartRoutine(runner.Forever());
    // Disabled before its first tick, so the log still holds only the entry from the first
    // routine.
    runner.SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(runner.log.size(), 1u);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    runner.gameObject().SetActive(false);
    // The refusal comes back as a null handle and a line in the log, not as an exception.
    EXPECT_TRUE(runner.StartRoutine(runner.Forever()).IsNull());
    EXPECT_TRUE(world.log().Contains("cannot start"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    runner.StartRoutine(runner.Throws());
    runner.StartRoutine(runner.Forever());
    world.Step(3);
    EXPECT_TRUE(world.log().Contains("runner: a routine failed: wave broke"));
    // The throw comes in the first of the three frames, and the other routine still ticks in all
    // three.
    EXPECT_EQ(runner.log.size(), 3u) << "the other routine goes on";
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    runner.StartRoutine(runner.Forever());
    engine::Destroy(&runner.gameObject());
    world.Step(2);
    // Asks the engine and not the runner, which has been destroyed by now.
    EXPECT_EQ(world.engine().routines().RunningCount(), 0u);
}

}  // namespace

// Work handed over from other threads runs on the frame loop, at the next frame's start.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/World.h"
#include "engine/platform/MainThread.h"
#include "tests/support/Platform.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Checks that work given to MainThread::Post waits for World::Step and then runs on the thread
// that steps, ahead of the components' Update. The tests post from other threads, join them, and
// only then step, so the work is already queued when the frame starts. The posted lambdas refer to
// locals of the test and must therefore run before it returns.
TEST(MainThreadTest, APostFromAnotherThreadRunsAtTheNextFrameStartBeforeUpdates) {
    if (!testing_support::kPlatformHasThreads) GTEST_SKIP() << "no other threads here";
    TestWorld world;
    std::vector<std::string> order;
    std::thread::id loopThread = std::this_thread::get_id();
    std::thread::id ranOn;

    struct Updater : engine::Component {
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("update"); }
    };
    engine::CreateGameObject("u").AddComponent<Updater>().order = &order;
    // A first frame gets the object past its start, and the clear leaves only the next frame's
    // entries to compare.
    world.Step();
    order.clear();

    std::thread store([&] {
        engine::MainThread::Post([&] {
            ranOn = std::this_thread::get_id();
            order.push_back("purchase");
        });
    });
    store.join();
    EXPECT_TRUE(order.empty()) << "nothing runs on the store's thread";
    world.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"purchase", "update"}));
    EXPECT_EQ(ranOn, loopThread);
}

TEST(MainThreadTest, ManyThreadsPostingAtOnceLoseNothing) {
    if (!testing_support::kPlatformHasThreads) GTEST_SKIP() << "no other threads here";
    TestWorld world;
    // A plain int is enough because the increments all run on the stepping thread. Eight threads
    // with 250 posts each must give 2000 after a single step.
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                engine::MainThread::Post([&] { ++ran; });
        });
    }
    for (auto& t : threads)
        t.join();
    world.Step();
    EXPECT_EQ(ran, 2000);
}

TEST(MainThreadTest, WorkPostedByPostedWorkWaitsForTheNextFrame) {
    TestWorld world;
    int inner = 0;
    // The outer work posts while the queue is being run. The inner work must stay out of that run,
    // or work that posts itself again would keep a frame from ending.
    engine::MainThread::Post([&] { engine::MainThread::Post([&] { ++inner; }); });
    world.Step();
    EXPECT_EQ(inner, 0);
    world.Step();
    EXPECT_EQ(inner, 1);
}

}  // namespace

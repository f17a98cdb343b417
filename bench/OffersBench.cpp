// What the gem offers cost: the shop woken and its rows filled the first time it shows, a
// frame with the test video playing over it, the test store's worker handing its report to
// the frame loop, and a whole purchase through the test store, run headless frame by frame.
// Run: build/bench/OffersBench

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/platform/MainThread.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/services/GameServices.h"
#include "tests/support/InstalledData.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::InstalledData;
using testing_support::TestWorld;
using POP_UP = game::PopupStack::POP_UP;

// The shop's first showing: its objects wake, and the next frame fills its six rows.
void BM_ShopFirstShown(benchmark::State& state) {
    TestWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        game::GameServices& services = game::GameManagers::Create(*InstalledData::Records());
        world.Step();
        state.ResumeTiming();
        services.popups().Show(POP_UP::shop);
        world.Step();
        state.PauseTiming();
        world.engine().Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopFirstShown)->Unit(benchmark::kMicrosecond);

// One frame with the test video over the shop (laid out, not drawn); a video that ends is
// started again outside the timing.
void BM_TestVideoFrame(benchmark::State& state) {
    TestWorld world;
    game::GameServices& services = game::GameManagers::Create(*InstalledData::Records());
    world.StepSeconds(2.5);
    services.popups().Show(POP_UP::shop);
    game::AdManager& ads = services.ads();
    for (auto _ : state) {
        state.PauseTiming();
        if (!engine::GameObject::Find("TestVideo")) {
            while (!ads.IsRewardedVideoReady())
                world.Step();
            ads.WatchRewardedVideo(game::AdManager::REWARED_VIDEO::free_gem);
        }
        state.ResumeTiming();
        world.Step();
    }
}
BENCHMARK(BM_TestVideoFrame)->Unit(benchmark::kMicrosecond);

// What the frame loop pays for the store's worker: starting it when the player answers, and,
// once it has long written and posted its report, joining it and running the report at the
// next frame's start. The wait between is the worker's own and costs the frame loop nothing.
void BM_WorkerHandOver(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    int reports = 0;
    for (auto _ : state) {
        std::atomic<bool> posted{false};
        Clock::time_point start = Clock::now();
        std::thread worker([&reports, &posted] {
            engine::MainThread::Post([&reports] { ++reports; });
            posted = true;
        });
        Clock::duration spent = Clock::now() - start;
        while (!posted)
            std::this_thread::yield();
        start = Clock::now();
        worker.join();
        engine::MainThread::RunPosted();
        spent += Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    benchmark::DoNotOptimize(reports);
}
BENCHMARK(BM_WorkerHandOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A purchase from the shop's call to the gems in the save: the store's question answered by
// itself after a second, its worker's report a little later, the save written; headless
// frames of 1/60 s as fast as they run. Reported per purchase, with the frames it took.
void BM_PurchaseThroughTheTestStore(benchmark::State& state) {
    TestWorld world;
    game::StandInChoice choice;
    choice.store = game::StandInChoice::StoreAnswer::approve;
    game::GameServices& services = game::GameManagers::Create(*InstalledData::Records(), choice);
    world.StepSeconds(1.0);
    game::InAppPurchaseManager& store = services.store();
    int& gems = services.progress().Record().iGem;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const int before = gems;
        store.BuyProduct(game::Kinds::KIND_OF_IAP::pack_1);
        while (gems == before) {
            world.Step();
            ++frames;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PurchaseThroughTheTestStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// What the screens cost: making the managers with every popup, building the menu, showing and
// hiding a popup, and a frame of the menu with its loading bar running, laid out only (a
// headless run) and drawn into memory at 1920 x 1080 by the software renderer.
// Run: build/bench/ScreensBench

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/screens/PopupStack.h"
#include "game/screens/ScreenScenes.h"
#include "game/services/GameServices.h"
#include "tests/support/InstalledData.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::InstalledData;
using testing_support::TestWorld;

// The managers object with its popup canvas and the twelve popups, made and destroyed.
void BM_ManagersWithEveryPopup(benchmark::State& state) {
    TestWorld world;
    for (auto _ : state) {
        engine::GameObject& managers =
            game::GameManagers::Create(*InstalledData::Records()).gameObject();
        benchmark::DoNotOptimize(&managers);
        state.PauseTiming();
        world.engine().Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ManagersWithEveryPopup)->Unit(benchmark::kMillisecond);

// The menu scene built (camera, canvas, layout) and torn down again.
void BM_MenuSceneBuild(benchmark::State& state) {
    TestWorld world;
    game::ScreenScenes::Register(game::GameManagers::Create(*InstalledData::Records()));
    world.Step();
    for (auto _ : state) {
        world.engine().LoadSceneNow("Menu");
    }
}
BENCHMARK(BM_MenuSceneBuild)->Unit(benchmark::kMicrosecond);

// The first showing of a popup wakes it; later ones only switch it on and off.
void BM_ShowAndHideSettings(benchmark::State& state) {
    TestWorld world;
    game::PopupStack& ui = game::GameManagers::Create(*InstalledData::Records()).popups();
    world.Step();
    for (auto _ : state) {
        ui.Show(game::PopupStack::POP_UP::setting);
        ui.Hide(game::PopupStack::POP_UP::setting);
    }
}
BENCHMARK(BM_ShowAndHideSettings)->Unit(benchmark::kMicrosecond);

// One frame of the menu, its bar filling: range(0) = 1 draws it into memory.
void BM_MenuFrame(benchmark::State& state) {
    TestWorld::Options options;
    options.keepPicture = state.range(0) != 0;
    TestWorld world(options);
    game::ScreenScenes::Register(game::GameManagers::Create(*InstalledData::Records()));
    world.engine().LoadSceneNow("Menu");
    world.Step(2);
    for (auto _ : state) {
        world.Step();
    }
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

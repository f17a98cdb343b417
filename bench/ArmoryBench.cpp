// What the armory costs: building its scene with every row and running its first frame (the
// rows of the three tabs, the bars filled), showing a gun in the detail panel, and a frame of
// the armory standing still, laid out only (a headless run) and drawn into memory at
// 1920 x 1080 by the software renderer.
// Run: build/bench/ArmoryBench

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/screens/ScreenKeys.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/services/GameServices.h"
#include "tests/support/InstalledData.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::InstalledData;
using testing_support::TestWorld;

// The game's managers, past their first run, and the armory's scene registered.
game::GameServices& StartGame(TestWorld& world) {
    game::GameServices& services = game::GameManagers::Create(*InstalledData::Records());
    game::ScreenScenes::Register(services);
    world.Step();
    return services;
}

// The armory scene built and its first frame run (which makes the rows), then torn down.
void BM_ArmorySceneAndFirstFrame(benchmark::State& state) {
    TestWorld world;
    StartGame(world);
    for (auto _ : state) {
        world.engine().LoadSceneNow("Weapon");
        world.Step();
    }
}
BENCHMARK(BM_ArmorySceneAndFirstFrame)->Unit(benchmark::kMicrosecond);

// A gun shown in the detail panel: the rows tinted, its figures and bars worked out.
void BM_ShowAGun(benchmark::State& state) {
    TestWorld world;
    game::GameServices& services = StartGame(world);
    world.engine().LoadSceneNow("Weapon");
    world.Step();
    game::GunTab& guns = dynamic_cast<game::ArmoryScreen&>(*services.keys().CurrentScreen()).guns();
    std::size_t row = 0;
    for (auto _ : state) {
        guns.ShowRow(guns.rows()[row].Get());
        row = (row + 1) % guns.rows().size();
    }
}
BENCHMARK(BM_ShowAGun)->Unit(benchmark::kMicrosecond);

// One frame of the armory: range(0) = 1 draws it into memory.
void BM_ArmoryFrame(benchmark::State& state) {
    TestWorld::Options options;
    options.keepPicture = state.range(0) != 0;
    TestWorld world(options);
    StartGame(world);
    world.engine().LoadSceneNow("Weapon");
    world.Step(2);
    for (auto _ : state) {
        world.Step();
    }
}
BENCHMARK(BM_ArmoryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

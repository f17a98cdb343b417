// What the engine's frame costs as the world grows, and finding a frame system (every sound,
// touch and draw asks for one). Run: build/bench/EngineBench

#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

struct EmptyUpdate : engine::Component {
    void Update() override {}
};

struct NoUpdate : engine::Component {};

struct Sleeper : engine::Component {
    void Start() override { StartRoutine(Sleep()); }
    engine::Routine Sleep() {
        for (;;)
            co_await engine::WaitForSeconds{1000.0f};
    }
};

struct Ticker : engine::Component {
    void Start() override { StartRoutine(Tick()); }
    engine::Routine Tick() {
        for (;;)
            co_await engine::NextFrame{};
    }
};

template <class C>
void FrameWith(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < state.range(0); ++i)
        engine::CreateGameObject("c").AddComponent<C>();
    world.Step(2);
    for (auto _ : state)
        world.engine().Step(TestWorld::kStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameWithEmptyUpdates(benchmark::State& s) {
    FrameWith<EmptyUpdate>(s);
}
void BM_FrameWithComponentsThatDoNotUpdate(benchmark::State& s) {
    FrameWith<NoUpdate>(s);
}
void BM_FrameWithRoutinesWaitingSeconds(benchmark::State& s) {
    FrameWith<Sleeper>(s);
}
void BM_FrameWithRoutinesResumedEveryFrame(benchmark::State& s) {
    FrameWith<Ticker>(s);
}

BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000);
BENCHMARK(BM_FrameWithComponentsThatDoNotUpdate)->Arg(10000);
BENCHMARK(BM_FrameWithRoutinesWaitingSeconds)->Arg(10000);
BENCHMARK(BM_FrameWithRoutinesResumedEveryFrame)->Arg(10000);

struct Part : engine::Component {
    void Update() override {}
};

// A zombie-sized prefab: ten components over a root and two children.
engine::Prefab TenComponentPrefab() {
    return {"enemy", [](engine::GameObject& go) {
                for (int i = 0; i < 6; ++i)
                    go.AddComponent<Part>();
                for (int c = 0; c < 2; ++c) {
                    auto& child = engine::CreateGameObject("part", &go.transform());
                    child.AddComponent<Part>();
                    child.AddComponent<Part>();
                }
            }};
}

void BM_InstantiateAndDestroyTenComponentPrefab(benchmark::State& state) {
    TestWorld world;
    engine::Prefab prefab = TenComponentPrefab();
    for (auto _ : state) {
        engine::GameObject& go = engine::Instantiate(prefab, {10, 0, 0});
        engine::Destroy(&go);
        world.world().FlushDestroys();
    }
}
BENCHMARK(BM_InstantiateAndDestroyTenComponentPrefab);

// Taking the same prefab from its pool and putting it back, in a battle where `range(0)`
// other objects have a timer pending (the cost of hiding must not grow with them).
struct Timed : engine::Component {
    void Start() override {
        InvokeRepeating("attack", 100.0f, 1.0f, [] {});
    }
};

void BM_ReturnAndTakeTenComponentPrefab(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < state.range(0); ++i)
        engine::CreateGameObject("zombie").AddComponent<Timed>();
    engine::Prefab prefab = TenComponentPrefab();
    engine::GameObject& go = engine::Instantiate(prefab, {100, 100, 0});
    world.Step();
    for (auto _ : state) {
        go.SetActive(false);
        go.SetActive(true);
    }
}
BENCHMARK(BM_ReturnAndTakeTenComponentPrefab)->Arg(0)->Arg(1000);

// The drawing is the first system of a headless presentation, the sound the last.
template <class System>
void FindSystem(benchmark::State& state) {
    TestWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(System::Current());
}
void BM_FindRenderSystem(benchmark::State& s) {
    FindSystem<engine::RenderSystem>(s);
}
void BM_FindInputSystem(benchmark::State& s) {
    FindSystem<engine::InputSystem>(s);
}
void BM_FindAudioSystem(benchmark::State& s) {
    FindSystem<engine::AudioSystem>(s);
}
BENCHMARK(BM_FindRenderSystem);
BENCHMARK(BM_FindInputSystem);
BENCHMARK(BM_FindAudioSystem);

}  // namespace

BENCHMARK_MAIN();

// What drawing, the trigger pass and a whole showcase frame cost. The drawing runs in a real
// window (the offscreen video driver unless SDL_VIDEODRIVER says otherwise) and compares
// the engine with a plain SDL_RenderCopy loop over the same sprites of the same sheet; the
// ratios are printed at the end. Run: build/bench/PresentationBench

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/sandbox/SandboxScene.h"
#include "engine/backend/Presentation.h"
#include "engine/backend/SdlWindow.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::TestWorld;

const char* const kSprites[] = {"sandbox/shape_circle", "sandbox/shape_square",
                                "sandbox/shape_diamond", "sandbox/star", "sandbox/crate"};

// Milliseconds a frame, by path and sprite count (or percentile), for the closing lines.
std::map<std::pair<std::string, int>, double>& Timings() {
    static std::map<std::pair<std::string, int>, double> timings;
    return timings;
}

TestWorld::Options InAWindow() {
    TestWorld::Options options;
    options.window = true;
    return options;
}

SDL_Renderer* WindowRenderer(TestWorld& world) {
    return world.engine().GetSystem<engine::SdlWindow>()->graphics()->renderer();
}

// The driver may still be drawing when a frame is handed over; reading a pixel back waits
// until it is done, so that a frame's time holds all of its own drawing.
void WaitUntilDrawn(SDL_Renderer* renderer) {
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Where sprite i of n stands: spread over the screen, depths mixed.
engine::Vec3 Place(int i) {
    float fx = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    float fy = std::fmod(static_cast<float>(i) * 0.754878f, 1.0f);
    return {-8.4f + fx * 16.8f, -4.6f + fy * 9.2f, fy};
}

// A camera and n sprites of the showcase's sheet; the sheet, or null when it is not built.
std::shared_ptr<engine::SpriteAtlas> MakeSprites(int n) {
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>("sandbox");
    if (!atlas) return nullptr;
    engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>();
    for (int i = 0; i < n; ++i) {
        engine::GameObject& go = engine::CreateGameObject("s");
        go.transform().SetLocalPosition(Place(i));
        go.AddComponent<engine::SpriteRenderer>(atlas->Find(kSprites[i % 5]));
    }
    return atlas;
}

// One window; each round draws a frame through the engine and then the same sprites with a
// plain SDL_RenderCopy loop, so that both meet the same load on a shared machine. The
// medians of each are compared.
void BM_DrawEngineVsRenderCopy(benchmark::State& state) {
    TestWorld world{InAWindow()};
    int n = static_cast<int>(state.range(0));
    auto atlas = MakeSprites(n);
    if (!atlas) return state.SkipWithError("no sandbox sheet");
    SDL_Renderer* renderer = WindowRenderer(world);
    SDL_Texture* page = IMG_LoadTexture(renderer, atlas->pages()[0]->file().string().c_str());
    // The same texture as the engine's: blended and filtered alike.
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    struct Copy {
        SDL_Rect source;
        SDL_FRect target;
    };
    std::vector<Copy> copies;
    const float unit = 108.0f;  // screen pixels a world unit at 1920 x 1080
    for (int i = 0; i < n; ++i) {
        const engine::Sprite& s = *atlas->Find(kSprites[i % 5]);
        engine::Vec3 p = Place(i);
        engine::Rect r = s.rect();
        float left = 960.0f + p.x * unit - s.pivot().x, top = 540.0f - p.y * unit - s.pivot().y;
        copies.push_back({{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                           static_cast<int>(r.h)},
                          {left, top, r.w, r.h}});
    }
    // The engine draws in depth order; so does the loop, to cover the same pixels in turn.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return Place(a).z > Place(b).z; });
    auto raw = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i : order) {
            const Copy& c = copies[static_cast<std::size_t>(i)];
            SDL_RenderCopyF(renderer, page, &c.source, &c.target);
        }
        SDL_RenderPresent(renderer);
    };

    // The same quads as one SDL_RenderGeometry call: what the engine hands SDL.
    std::vector<SDL_Vertex> quads;
    std::vector<int> corners;
    {
        int tw = 0, th = 0;
        SDL_QueryTexture(page, nullptr, nullptr, &tw, &th);
        for (int i : order) {
            const Copy& c = copies[static_cast<std::size_t>(i)];
            float u0 = c.source.x / static_cast<float>(tw),
                  v0 = c.source.y / static_cast<float>(th);
            float u1 = (c.source.x + c.source.w) / static_cast<float>(tw);
            float v1 = (c.source.y + c.source.h) / static_cast<float>(th);
            const SDL_FRect& d = c.target;
            int base = static_cast<int>(quads.size());
            SDL_Color white{255, 255, 255, 255};
            quads.push_back({{d.x, d.y}, white, {u0, v0}});
            quads.push_back({{d.x + d.w, d.y}, white, {u1, v0}});
            quads.push_back({{d.x + d.w, d.y + d.h}, white, {u1, v1}});
            quads.push_back({{d.x, d.y + d.h}, white, {u0, v1}});
            for (int k : {0, 1, 2, 0, 2, 3})
                corners.push_back(base + k);
        }
    }
    auto geometry = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, page, quads.data(), static_cast<int>(quads.size()),
                           corners.data(), static_cast<int>(corners.size()));
        SDL_RenderPresent(renderer);
    };

    for (int i = 0; i < 5; ++i) {
        world.Step();
        raw();
        geometry();
    }
    bool waits = state.range(1) != 0;
    auto finish = [renderer, waits] {
        if (waits) WaitUntilDrawn(renderer);
    };
    std::vector<double> engineMs, rawMs, engineCpu, rawCpu, geometryMs;
    for (auto _ : state) {
        double c0 = ThreadCpuMs();
        auto t0 = Clock::now();
        world.Step();
        finish();
        double c1 = ThreadCpuMs();
        auto t1 = Clock::now();
        raw();
        finish();
        double c2 = ThreadCpuMs();
        auto t2 = Clock::now();
        geometry();
        finish();
        geometryMs.push_back(Milliseconds(t2, Clock::now()));
        engineMs.push_back(Milliseconds(t0, t1));
        rawMs.push_back(Milliseconds(t1, t2));
        engineCpu.push_back(c1 - c0);
        rawCpu.push_back(c2 - c1);
    }
    SDL_DestroyTexture(page);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    double e = median(engineMs), r = median(rawMs);
    state.counters["engine_ms"] = e;
    state.counters["rendercopy_ms"] = r;
    state.counters["ratio"] = e / r;
    // The calling thread's own work (the rest is the driver's rasterising threads).
    state.counters["engine_cpu_ms"] = median(engineCpu);
    state.counters["rendercopy_cpu_ms"] = median(rawCpu);
    state.counters["geometry_ms"] = median(geometryMs);
    std::string how = waits ? " whole" : " handed";
    Timings()[{"engine" + how, n}] = e;
    Timings()[{"raw" + how, n}] = r;
}
// Second argument 1: each frame is timed until the driver has drawn it all ("whole");
// 0: until it is handed over, while the driver's threads may still be drawing ("handed").
BENCHMARK(BM_DrawEngineVsRenderCopy)
    ->ArgsProduct({{1000, 5000, 20000}, {1, 0}})
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

// The engine's own share of a frame of N sprites: sorted and laid out for a device that
// draws nothing.
void BM_LayOutSprites(benchmark::State& state) {
    TestWorld world;
    if (!MakeSprites(static_cast<int>(state.range(0)))) {
        return state.SkipWithError("no sandbox sheet");
    }
    world.Step(3);
    for (auto _ : state)
        world.Step();
}
BENCHMARK(BM_LayOutSprites)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A thousand colliders walking across the battlefield, a third of them triggers.
void BM_TriggerPass(benchmark::State& state) {
    TestWorld world;
    std::vector<engine::Transform*> moving;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& go = engine::CreateGameObject("c");
        go.transform().SetLocalPosition(Place(i));
        if (i % 2) {
            go.AddComponent<engine::CircleCollider2D>(0.3f).SetTrigger(i % 3 == 0);
        } else {
            go.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 1.6f}).SetTrigger(i % 3 == 0);
        }
        moving.push_back(&go.transform());
    }
    engine::PhysicsSystem& physics = *engine::PhysicsSystem::Current();
    world.Step();
    float t = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        t += 1.0f / 60.0f;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            engine::Vec3 home = Place(static_cast<int>(i));
            moving[i]->SetLocalPosition({home.x - std::fmod(t * 0.8f, 17.0f), home.y, 0});
        }
        state.ResumeTiming();
        physics.Physics();
    }
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_TriggerPass)->Unit(benchmark::kMicrosecond);

// The showcase with a crowd of 2,000 drifting sprites on top: frame time median and p99,
// each frame timed when it is handed to the driver and when the driver has finished it.
void BM_SandboxFrame(benchmark::State& state) {
    TestWorld world{InAWindow()};
    engine::SceneManager::Register("Crowded", [] { sandbox::SandboxScene::Build({2000}); });
    world.engine().LoadSceneNow("Crowded");
    world.Step(30);
    SDL_Renderer* renderer = WindowRenderer(world);
    std::vector<double> handed, finished;
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) {
            auto start = Clock::now();
            world.Step();
            auto handedAt = Clock::now();
            WaitUntilDrawn(renderer);
            handed.push_back(Milliseconds(start, handedAt));
            finished.push_back(Milliseconds(start, Clock::now()));
        }
    }
    for (auto [how, frames] : {std::pair{"finished", &finished}, std::pair{"handed", &handed}}) {
        std::sort(frames->begin(), frames->end());
        double median = (*frames)[frames->size() / 2];
        double p99 = (*frames)[frames->size() * 99 / 100];
        state.counters[std::string(how) + "_median_ms"] = median;
        state.counters[std::string(how) + "_p99_ms"] = p99;
        Timings()[{std::string("showcase ") + how, 50}] = median;
        Timings()[{std::string("showcase ") + how, 99}] = p99;
    }
}
BENCHMARK(BM_SandboxFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* how : {" whole", " handed"}) {
        for (int n : {1000, 5000, 20000}) {
            auto engine = Timings().find({std::string("engine") + how, n});
            auto raw = Timings().find({std::string("raw") + how, n});
            if (engine == Timings().end() || raw == Timings().end()) continue;
            std::printf(
                "draw %5d sprites (%s frame): engine %.3f ms, SDL_RenderCopy %.3f ms, "
                "ratio %.3fx\n",
                n, how + 1, engine->second, raw->second, engine->second / raw->second);
        }
    }
    for (const char* how : {"finished", "handed"}) {
        auto median = Timings().find({std::string("showcase ") + how, 50});
        auto p99 = Timings().find({std::string("showcase ") + how, 99});
        if (median == Timings().end() || p99 == Timings().end()) continue;
        std::printf("showcase frame with 2000 more sprites (%s): median %.3f ms, p99 %.3f ms\n",
                    how, median->second, p99->second);
    }
    return 0;
}

// A battle under load: 1,000 zombies of the kinds of level 20 with their gear walking and
// striking, 300 shots in flight whose landings every zombie measures, with their sparks and
// floating numbers. Prints, for the headless frame (fixed 1/60 s steps, no picture), the time
// of a frame's update (median, p99, mean) and the heap allocations of the warm frames, with
// and without zombies dying and coming again; for a window on the offscreen video driver, the
// whole frame (update, drawing and the present that makes the software renderer do its queued
// work), mean and p99 over 600 frames; the texture memory the battle holds; the process's
// resident memory. Run: build/bench/BattleBench
//
// The shots are this program's own: each flies from the line to a zombie and announces its
// landing on the event hub as a bullet of the player's guns does. The crowd walks on the spot
// and no wave of the level comes, so that the battle neither grows nor shrinks while it is
// measured. BATTLE_BENCH_TRAP=1 calls AllocationTrap at every allocation of the
// frames with deaths (a breakpoint there shows who allocates).
//
// Options: --headless-only, --window-only, --small-only.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "game/battle/BattleRules.h"
#include "game/foundation/EnumNames.h"
#include "tests/support/BattleCrowd.h"
#include "tests/support/CountingNew.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Kinds;
using E = Kinds;
using Clock = std::chrono::steady_clock;
using testing_support::TestWorld;

constexpr int kZombies = 1000;
constexpr int kShots = 300;
constexpr int kLevel = 20;

struct Battle : testing_support::BattleCrowd {
    explicit Battle(TestWorld::Options options, int crowd = kZombies, int shots = kShots)
        : BattleCrowd(options, kLevel, crowd, shots) {}
};

struct Figures {
    double median = 0, p99 = 0, mean = 0;
    double cpuMedian = 0, cpuP99 = 0;                 // the thread's own processor time
    double updateEntries = 0, lateUpdateEntries = 0;  // what each pass stepped through
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Figures Of(std::vector<double> ms, std::vector<double> cpu) {
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    auto p99 = [](const std::vector<double>& v) {
        return v[std::min(v.size() - 1, v.size() * 99 / 100)];
    };
    Figures f;
    f.median = ms[ms.size() / 2];
    f.p99 = p99(ms);
    f.cpuMedian = cpu[cpu.size() / 2];
    f.cpuP99 = p99(cpu);
    for (double m : ms)
        f.mean += m;
    f.mean /= static_cast<double>(ms.size());
    return f;
}

// After a frame: one pixel read back from the window, which makes a renderer that queues its
// work (a software GL) finish the frame before the clock stops.
void Settle(TestWorld& world) {
    auto* window = world.engine().GetSystem<engine::SdlWindow>();
    if (!window) return;
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window->graphics()->renderer(), &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
}

// What a run of frames took from the heap: its allocations, and the scene objects (a copy's
// parts each count) the pools made for it: a pool grows when the load reaches a new peak, as
// when a landing among a dense crowd shows more numbers at once than ever before.
struct Heap {
    long allocations = 0;
    long pooled = 0;
};

// Frames of the battle, timed one by one, with what they took from the heap.
Figures Run(Battle& battle, int frames, bool churn, Heap* heap) {
    std::vector<double> ms, cpu;
    ms.reserve(static_cast<std::size_t>(frames));
    cpu.reserve(static_cast<std::size_t>(frames));
    long before = testing_support::AllocationCount();
    engine::World& world = battle.world.world();
    auto objects = static_cast<long>(world.ObjectCount());
    double updateEntries = 0, lateUpdateEntries = 0;
    for (int i = 0; i < frames; ++i) {
        updateEntries += static_cast<double>(world.UpdateEntries());
        lateUpdateEntries += static_cast<double>(world.LateUpdateEntries());
        if (churn) battle.Churn();
        auto start = Clock::now();
        double cpuStart = ThreadCpuMs();
        battle.world.engine().Step(TestWorld::kStep);
        Settle(battle.world);
        cpu.push_back(ThreadCpuMs() - cpuStart);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (heap) {
        heap->allocations = testing_support::AllocationCount() - before;
        heap->pooled = static_cast<long>(world.ObjectCount()) - objects;
    }
    Figures figures = Of(std::move(ms), std::move(cpu));
    figures.updateEntries = updateEntries / frames;
    figures.lateUpdateEntries = lateUpdateEntries / frames;
    return figures;
}

long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    }
    return -1;
}

int AliveCount(const Battle& battle) {
    int n = 0;
    for (game::Zombie* z : battle.zombies)
        n += z->alive() ? 1 : 0;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    std::string only = argc > 1 ? argv[1] : "";
    bool headless = only != "--window-only" && only != "--small-only";
    bool small = only == "--small-only" || only.empty() || only == "--headless-only";
    bool windowToo = only != "--headless-only" && only != "--small-only";
    if (headless) {
        Battle battle(TestWorld::Options{});
        Run(battle, 1200, true, nullptr);  // warm: every pool and list at its size
        Heap steady, churned;
        Figures a = Run(battle, 1200, false, &steady);
        testing_support::TrapAllocations(std::getenv("BATTLE_BENCH_TRAP") != nullptr);
        Figures b = Run(battle, 1200, true, &churned);
        testing_support::TrapAllocations(false);
        std::printf(
            "headless battle, %d zombies alive, %d shots in flight (level %d), %s at "
            "time scale %g\n",
            AliveCount(battle), kShots, kLevel,
            std::string(game::EnumName(battle.battle->rules().status())).c_str(),
            static_cast<double>(engine::Time::timeScale()));
        std::printf(
            "  update per frame: median %.3f ms, p99 %.3f ms, mean %.3f ms (processor "
            "time of the thread: median %.3f ms, p99 %.3f ms)\n",
            a.median, a.p99, a.mean, a.cpuMedian, a.cpuP99);
        std::printf(
            "  the update passes step through %.0f entries (Update) and %.0f (LateUpdate)\n",
            a.updateEntries, a.lateUpdateEntries);
        std::printf(
            "  heap allocations: %.2f a warm frame (%ld in 1200 frames; the pools made %ld "
            "scene objects)\n",
            static_cast<double>(steady.allocations) / 1200.0, steady.allocations, steady.pooled);
        std::printf(
            "  with a zombie dying and another coming every frame: median %.3f ms, p99 "
            "%.3f ms; %.2f allocations a frame (the pools made %ld scene objects)\n",
            b.median, b.p99, static_cast<double>(churned.allocations) / 1200.0, churned.pooled);
        std::printf("  resident memory: %ld KiB now, %ld KiB at the most\n", StatusKb("VmRSS:"),
                    StatusKb("VmHWM:"));
    }
    if (small) {
        Battle battle(TestWorld::Options{}, 50, 5);
        Run(battle, 600, false, nullptr);
        // Timed as a whole, as a headless run of a level goes: no clock read between frames.
        int frames = std::getenv("BATTLE_BENCH_LONG") ? 120000 : 12000;
        auto start = Clock::now();
        for (int i = 0; i < frames; ++i)
            battle.world.engine().Step(TestWorld::kStep);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                    static_cast<double>(frames);
        std::printf(
            "headless battle as a player meets it (50 zombies, 5 shots): %.4f ms a frame, "
            "%.0f times real time\n",
            ms, (1000.0 / 60.0) / ms);
    }
    if (windowToo) {
        TestWorld::Options window;
        window.window = true;
        struct Load {
            int zombies, shots;
            const char* what;
        };
        for (Load load : {Load{kZombies, kShots, "the same battle"},
                          Load{60, 20, "a battle as a player meets it (60 zombies, 20 shots)"}}) {
            Battle battle(window, load.zombies, load.shots);
            Run(battle, 120, false, nullptr);
            Figures w = Run(battle, 600, false, nullptr);
            auto* device = &engine::RenderSystem::Current()->device();
            std::printf(
                "offscreen window 1920x1080, %s: whole frame with its present and a pixel "
                "read back, mean %.3f ms, p99 %.3f ms; %.1f MiB of textures held\n",
                load.what, w.mean, w.p99,
                static_cast<double>(device->textureBytes()) / (1024.0 * 1024.0));
            std::printf("  resident memory: %ld KiB now, %ld KiB at the most\n", StatusKb("VmRSS:"),
                        StatusKb("VmHWM:"));
        }
    }
    return 0;
}

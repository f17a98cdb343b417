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
#include <variant>
#include <vector>

#include "engine/backend/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/StartLevel.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/battle/TheZombieManager.h"
#include "game/content/BattleChoice.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEventManager.h"
#include "tests/support/CountingNew.h"
#include "tests/support/TestWorld.h"

namespace {

using game::TheEnumManager;
using E = TheEnumManager;
using Clock = std::chrono::steady_clock;
using testing_support::TestWorld;

constexpr int kZombies = 1000;
constexpr int kShots = 300;
constexpr int kLevel = 20;

// A shot of this program: from the line to where a zombie stands, then its landing.
struct Shot : engine::Component {
    void Start() override { Aim(); }
    void Update() override {
        engine::Vec2 at = transform().position().xy();
        engine::Vec2 next =
            engine::Vec2::MoveTowards(at, target, 18.0f * engine::Time::deltaTime());
        transform().SetPosition({next.x, next.y, -10.0f});
        if (next == target) {
            game::TheEventManager::PostEvent_OnBulletCompleted(E::WEAPON::fn_p90, target, 0.4f, 1);
            Aim();
        }
    }
    void Aim() {
        transform().SetPosition({-6.0f, engine::Random::Range(-1.5f, 1.5f), -10.0f});
        const auto& field = *zombies;
        game::Zombie* z = field[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(field.size())))];
        target = z ? z->CenterPosition() : engine::Vec2{3.0f, 0.0f};
    }
    engine::Vec2 target{};
    const std::vector<game::Zombie*>* zombies = nullptr;
};

struct Battle {
    explicit Battle(TestWorld::Options options, int crowd = kZombies, int shots = kShots)
        : world(options) {
        auto loaded =
            game::DesignerData::Load(std::filesystem::path(LASTLINE_TEST_ASSETS_DIR) / "data");
        data = std::get<std::shared_ptr<game::DesignerData>>(loaded);
        game::DesignerData::Register(data);
        engine::GameObject& managers = game::GameManagers::Create(*data);
        game::BattleChoice choice;
        choice.level = kLevel;
        managers.AddComponent<game::ApplyBattleChoice>(choice);
        game::content::GameplayScene::Register(*data);
        world.engine().LoadSceneNow(game::content::GameplayScene::kName);
        world.Step(2);
        for (game::ZombieData& record : game::TheZombieManager::Instance->LIST_ZOMBIE_IN_GAME)
            record.iHpBase = 100000000;  // they stay on the field however often they are hit
        level = game::TheLevel::Instance.Get();
        // This program's crowd is the battle: no wave of the level comes (the start target
        // goes before a shot can land on it), and the deaths it causes count down no wave.
        std::vector<game::StartLevel*> targets;
        level->gameObject().GetComponentsInChildren(targets, true);
        for (game::StartLevel* target : targets)
            target->gameObject().SetActive(false);
        game::TheZombieManager::Instance->iTotalZombieInWave = 1 << 30;
        for (int i = 0; i < crowd; ++i)
            zombies.push_back(Release());
        auto bullet = engine::Resources::Load<engine::Sprite>("projectiles/bullet");
        for (int i = 0; i < shots; ++i) {
            engine::GameObject& go = engine::CreateGameObject("shot");
            go.AddComponent<engine::SpriteRenderer>(bullet).SetSortingOrder(50);
            go.AddComponent<Shot>().zombies = &zombies;
        }
        game::MainCode_Gameplay::Instance->eGameStatus =
            game::MainCode_Gameplay::GAME_STATUS::playing;
    }

    // A zombie of one of the level's kinds, somewhere on the field, with what its kind may wear.
    game::Zombie* Release() {
        const auto& kinds = level->LIST_ZOMBIE_IN_LEVEL;
        game::ZombieData* kind = kinds[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(kinds.size())))];
        const game::LevelData::Zombie* entry = level->LEVEL_DATA->GetZombie(kind->eZombie);
        game::Zombie* z = game::TheZombieManager::Instance->GetZombieInPool(kind->eZombie);
        z->Init({engine::Random::Range(-4.9f, 9.5f), engine::Random::Range(-4.7f, 2.3f)},
                engine::Random::Range(0, 100) < 5);
        z->ITEM_SYSTEM.SetItem(entry->eHat);
        z->ITEM_SYSTEM.SetItem(entry->eWeapon);
        z->ITEM_SYSTEM.SetItem(entry->eShield);
        z->HEALTH = game::ZombieHealth(z);
        z->gameObject().SetActive(true);
        // They walk on the spot: the walk runs every frame, but the crowd keeps its spread
        // over the field instead of piling up at the line, so that the warm frames measure a
        // battle that neither grows nor shrinks.
        z->SetfCURRENT_SPEED(0.0f);
        return z;
    }

    // One zombie falls and another comes in its place.
    void Churn() {
        std::size_t i =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(zombies.size())));
        game::Zombie* z = zombies[i];
        z->HEALTH.ReduceHp(1e12f);
        zombies[i] = Release();
    }

    TestWorld world;
    std::shared_ptr<game::DesignerData> data;
    game::TheLevel* level = nullptr;
    std::vector<game::Zombie*> zombies;
};

struct Figures {
    double median = 0, p99 = 0, mean = 0;
    double cpuMedian = 0, cpuP99 = 0;  // the thread's own processor time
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

// Frames of the battle, timed one by one, with the heap allocations they made.
Figures Run(Battle& battle, int frames, bool churn, long* allocations) {
    std::vector<double> ms, cpu;
    ms.reserve(static_cast<std::size_t>(frames));
    cpu.reserve(static_cast<std::size_t>(frames));
    long before = testing_support::AllocationCount();
    for (int i = 0; i < frames; ++i) {
        if (churn) battle.Churn();
        auto start = Clock::now();
        double cpuStart = ThreadCpuMs();
        battle.world.engine().Step(TestWorld::kStep);
        Settle(battle.world);
        cpu.push_back(ThreadCpuMs() - cpuStart);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (allocations) *allocations = testing_support::AllocationCount() - before;
    return Of(std::move(ms), std::move(cpu));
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
        n += z->ALIVE ? 1 : 0;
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
        long steady = 0, churned = 0;
        Figures a = Run(battle, 1200, false, &steady);
        testing_support::TrapAllocations(std::getenv("BATTLE_BENCH_TRAP") != nullptr);
        Figures b = Run(battle, 1200, true, &churned);
        testing_support::TrapAllocations(false);
        std::printf(
            "headless battle, %d zombies alive, %d shots in flight (level %d), %s at "
            "time scale %g\n",
            AliveCount(battle), kShots, kLevel,
            std::string(game::EnumName(game::MainCode_Gameplay::Instance->eGameStatus)).c_str(),
            static_cast<double>(engine::Time::timeScale()));
        std::printf(
            "  update per frame: median %.3f ms, p99 %.3f ms, mean %.3f ms (processor "
            "time of the thread: median %.3f ms, p99 %.3f ms)\n",
            a.median, a.p99, a.mean, a.cpuMedian, a.cpuP99);
        std::printf("  heap allocations: %.2f a warm frame (%ld in 1200 frames)\n",
                    static_cast<double>(steady) / 1200.0, steady);
        std::printf(
            "  with a zombie dying and another coming every frame: median %.3f ms, p99 "
            "%.3f ms; %.2f allocations a frame\n",
            b.median, b.p99, static_cast<double>(churned) / 1200.0);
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

// A soak: many battles in one process, as one long evening of play runs them. The bot plays
// each battle headless through the finger (levels and difficulties in turn, a seed each); after
// each one the game goes back to the level map through the scene changer, as a player does
// after a victory, and there, once the scene has settled, the program counts what lives: the
// process's resident memory, the scene objects, the running routines and pending invokes, and
// the handlers on the event hub. Flat counts and memory after the first battles mean that
// scene reloads, pools and routines leave nothing behind. (The resident memory rises by a
// little over the first two hundred battles or so as the headless sound device's record of
// recent plays, reserved whole at the first sound, is written into; the heap figure does not.)
// Run: build/bench/SoakBench [--battles 200] [--levels 1,2,3,...] [--every 25] [--check]
//
// It prints a row at battles 1, 100 and 200 (and every --every battles), then the smallest
// and largest figures seen after the first battle. With --check it ends with exit code 1 when
// the objects, routines, invokes or handlers were not the same after every battle but the
// first (memory is reported, never judged).

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/GameSetup.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/SceneChanger.h"
#include "game/services/GameServices.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Kinds;
using DIFFICUFT = Kinds::DIFFICUFT;
using SCENE = game::vocab::SceneChanger::SCENE;

// What lives between two battles, by name.
struct Census {
    static constexpr const char* kNames[] = {"RSS KB",   "heap KB", "objects",
                                             "routines", "invokes", "hub handlers"};
    static constexpr std::size_t kCount = std::size(kNames);
    static constexpr std::size_t kFirstCount = 2;  // the figures before it are memory
    std::array<long, kCount> figures{};
};

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + line.find(":") + 1);
    }
    return 0;
}

long HubHandlers() {
    std::size_t count = 0;
#define LASTLINE_SOAK_COUNT(event, Handler, post, payload, passed) \
    count += game::EventHub::event.Count();
    LASTLINE_HUB_EVENTS(LASTLINE_SOAK_COUNT)
#undef LASTLINE_SOAK_COUNT
    return static_cast<long>(count);
}

Census Count(testing_support::TestWorld& world) {
    // The heap figure is what the program holds, without what the allocator keeps back for
    // later, so growth there is the program's and not the allocator's.
    struct mallinfo2 heap = mallinfo2();
    return {{ResidentKb(), static_cast<long>((heap.uordblks + heap.hblkhd) / 1024),
             static_cast<long>(world.world().ObjectCount()),
             static_cast<long>(world.engine().routines().RunningCount()),
             static_cast<long>(world.engine().invokes().PendingCount()), HubHandlers()}};
}

struct Options {
    int battles = 200;
    int every = 0;
    bool check = false;  // fail when a count between battles is not the same every time
    std::vector<int> levels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

std::vector<int> Levels(const std::string& text) {
    std::vector<int> out;
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');)
        out.push_back(std::atoi(word.c_str()));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--check") {
            options.check = true;
            --i;
        } else if (i + 1 >= argc) {
            std::fprintf(stderr, "SoakBench: %s needs a value\n", arg.c_str());
            return 2;
        } else if (arg == "--battles") {
            options.battles = std::atoi(argv[i + 1]);
        } else if (arg == "--every") {
            options.every = std::atoi(argv[i + 1]);
        } else if (arg == "--levels") {
            options.levels = Levels(argv[i + 1]);
        } else {
            std::fprintf(stderr, "SoakBench: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (options.battles < 1 || options.levels.empty()) return 2;

    testing_support::TestWorld world;
    if (std::optional<std::string> problem = game::LoadGameData()) {
        std::fprintf(stderr, "SoakBench: %s\n", problem->c_str());
        return 3;
    }
    game::GameServices* services = game::RegisterGame({});
    if (!services) return 3;
    world.engine().LoadSceneNow(std::string(game::EnumName(SCENE::LevelSelection)));
    world.StepSeconds(1.0);

    const DIFFICUFT difficulties[] = {DIFFICUFT::easy, DIFFICUFT::normal, DIFFICUFT::nightmare};
    std::printf("| Battle | Level | Outcome |");
    for (const char* name : Census::kNames)
        std::printf(" %s |", name);
    std::printf("\n|---|---|---|");
    for (std::size_t i = 0; i < Census::kCount; ++i)
        std::printf("---|");
    std::printf("\n");
    Census least, most;
    int victories = 0;
    auto start = std::chrono::steady_clock::now();
    double battleTime = 0.0;
    for (int b = 1; b <= options.battles; ++b) {
        int level = options.levels[static_cast<std::size_t>(b - 1) % options.levels.size()];
        DIFFICUFT difficulty = difficulties[(b - 1) / options.levels.size() % 3];
        game::PlayerData& player = services->progress().Record();
        player.iCurrentLevel = level - 1;
        player.CURRENT_DIFFICULTY = difficulty;
        engine::Random::InitState(static_cast<std::uint32_t>(b));

        std::string told;
        game::AutoPlayer& bot = game::AutoPlayer::Create(
            *services, [&told](const std::string& line, bool) { told = line; });
        services->scenes().ChangeTo(SCENE::Gameplay);
        double began = world.engine().clock().time();
        while (told.empty())
            world.Step();
        battleTime += world.engine().clock().time() - began;
        engine::Destroy(&bot.gameObject());
        bool victory = told.find(": victory") != std::string::npos;
        victories += victory ? 1 : 0;

        services->scenes().ChangeTo(SCENE::LevelSelection);
        world.StepSeconds(2.0);  // the scene change and a little more
        world.log().Clear();     // the captured lines are this program's, not the game's
        Census now = Count(world);
        if (b == 2) least = most = now;
        for (std::size_t i = 0; b >= 2 && i < Census::kCount; ++i) {
            least.figures[i] = std::min(least.figures[i], now.figures[i]);
            most.figures[i] = std::max(most.figures[i], now.figures[i]);
        }
        if (b == 1 || b == 100 || b == options.battles ||
            (options.every && b % options.every == 0)) {
            std::printf("| %d | %d %s | %s |", b, level,
                        std::string(game::EnumName(difficulty)).c_str(),
                        victory ? "victory" : "game over");
            for (long figure : now.figures)
                std::printf(" %ld |", figure);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n%d battles (%d victories), %.0f s of battle in %.1f s (%.0fx real time)\n",
                options.battles, victories, battleTime, wall, battleTime / wall);
    if (options.battles < 2) return 0;
    std::printf("after battles 2..%d:", options.battles);
    bool flat = true;
    for (std::size_t i = 0; i < Census::kCount; ++i) {
        std::printf("%s %s %ld..%ld", i ? "," : "", Census::kNames[i], least.figures[i],
                    most.figures[i]);
        if (i >= Census::kFirstCount) flat = flat && least.figures[i] == most.figures[i];
    }
    std::printf("\n");
    if (options.check && !flat) {
        std::printf("SoakBench: what lives between battles grew or shrank\n");
        return 1;
    }
    return 0;
}

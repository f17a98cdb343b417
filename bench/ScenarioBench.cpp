// The scenario runner's costs: one state-log line for a battle of N zombies (composed, and
// written to a file), and reading a long recording. Figures only; nothing is asserted.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/World.h"
#include "game/scenario/Recording.h"
#include "game/scenario/StateLog.h"
#include "tests/support/StandInBattle.h"
#include "tests/support/StandInGameView.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace game;

struct Battle {
    testing_support::TestWorld world;
    testing_support::StandInBattle view;
    testing_support::StandInGameView game;
    std::unique_ptr<StateLog> log;

    explicit Battle(int zombies) {
        view.shownWave = 3;
        view.shownTotalWaves = 8;
        view.left = zombies;
        for (int i = 0; i < zombies; ++i) {
            view.zombies.push_back({Kinds::ZOMBIE::dog,
                                    Kinds::ZOMBIE_STATUS::moving,
                                    37.5f + static_cast<float>(i % 7),
                                    {9.0f - static_cast<float>(i) * 0.013f,
                                     -3.0f + static_cast<float>(i % 50) * 0.11f},
                                    {},
                                    0.0f,
                                    false});
        }
        game.shownBattle = &view;
        std::string error;
        log = StateLog::Open(world.dataFolder() / "state.jsonl", 1.0, game, &error);
        world.Step();
    }
};

void BM_StateLineComposed(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    std::string line;
    for (auto _ : state) {
        battle.log->Compose(battle.world.engine(), line);
        benchmark::DoNotOptimize(line.data());
    }
    state.counters["bytes"] = static_cast<double>(line.size());
}
BENCHMARK(BM_StateLineComposed)->Arg(0)->Arg(100)->Arg(1000);

void BM_StateLineWritten(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        battle.world.engine().clock().Advance(1e-6);  // a new moment: a line is due
        battle.log->Finish(battle.world.engine());    // composes, writes and flushes it
    }
}
BENCHMARK(BM_StateLineWritten)->Arg(0)->Arg(1000);

// Ten minutes of a windowed game: every frame a little different, a move in most of them.
void BM_ReadTenMinuteRecording(benchmark::State& state) {
    Recording start;
    start.version = "0.1.0";
    start.scene = "Gameplay";
    std::string text = Recording::FormatHeader(start);
    std::string line;  // 120 frames to a line, as the recorder writes them
    int onLine = 0;
    for (int frame = 0; frame < 36000; ++frame) {
        line += Recording::FramesWord({0.0166 + static_cast<double>(frame % 97) * 1e-6, 1},
                                      onLine == 0);
        if (++onLine == 120) {
            text += line + '\n';
            line.clear();
            onLine = 0;
        }
        if (frame % 3 == 0)
            text += "at " + std::to_string(frame / 60.0) + " move 1.2345678 -2.3456789\n";
    }
    for (auto _ : state) {
        auto read = Recording::Read(text);
        benchmark::DoNotOptimize(read);
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadTenMinuteRecording)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

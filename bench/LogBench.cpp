// What one log line costs in a warm frame, as a gun that logs its damage on every shot pays
// it: to the log file alone (as a player's run writes it), and to the file and stderr (a
// --verbose run; stderr is sent to /dev/null here). Frames of 100 lines. Run: build/bench/LogBench

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Log.h"

namespace {

constexpr int kLinesPerFrame = 100;

void LogLines(benchmark::State& state, engine::LogEcho echo) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "lastline-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    int savedStderr = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    engine::Log::OpenFile(std::filesystem::path(folder) / "lastline.log", 1ull << 40);
    engine::Log::SetEcho(echo);
    int shot = 0;
    {
        std::optional<engine::Log::FrameHold> frame;
        for (auto _ : state) {
            if (shot % kLinesPerFrame == 0) {
                frame.reset();
                frame.emplace();
            }
            engine::Log::Info("DAMAGE: ", static_cast<float>(shot % 97) * 1.25f);
            ++shot;
        }
    }
    engine::Log::CloseFile();
    engine::Log::SetEcho(engine::LogEcho::Problems);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    ::close(null);
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(state.iterations());
}

void BM_LogLineToFile(benchmark::State& state) {
    LogLines(state, engine::LogEcho::Problems);
}
void BM_LogLineToFileAndStderr(benchmark::State& state) {
    LogLines(state, engine::LogEcho::Everything);
}

BENCHMARK(BM_LogLineToFile);
BENCHMARK(BM_LogLineToFileAndStderr);

}  // namespace

BENCHMARK_MAIN();

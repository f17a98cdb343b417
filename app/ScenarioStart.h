#pragma once
// The scenario flags' part of a run (--script, --state-log, --state-every, --record,
// --replay): files read and checked before anything starts, a replay's data folder made
// and filled, and the runner hung on the frame loop once the first scene is built.

#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "game/scenario/ScenarioSession.h"
#include "game/scenario/ServicesView.h"

namespace engine {
class Engine;
class FrameLoop;
}  // namespace engine

namespace game {
class GameServices;
}

class ScenarioStart {
public:
    ScenarioStart() = default;
    ~ScenarioStart();  // a replay's temporary data folder goes
    ScenarioStart(const ScenarioStart&) = delete;
    ScenarioStart& operator=(const ScenarioStart&) = delete;

    // Before the platform starts: reads the script or the recording and fills `options` from
    // a recording (data folder, seed, date, scene). An exit code when the run must not start
    // (after one line on stderr), otherwise nothing.
    [[nodiscard]] std::optional<int> Prepare(Options& options);
    // Once the data folder is set and the game registered (`services`), before the first frame.
    [[nodiscard]] std::optional<int> Attach(engine::Engine& engine, engine::FrameLoop& loop,
                                            const game::GameServices& services,
                                            const Options& options, const std::string& scene);
    // The run has ended.
    void Finish();

private:
    std::optional<int> PrepareReplay(Options& options);

    game::ScenarioPlan plan_;
    std::optional<std::filesystem::path> temporaryFolder_;
    std::optional<game::ServicesView> game_;  // what the session reads
    std::unique_ptr<game::ScenarioSession> session_;
};

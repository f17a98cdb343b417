#pragma once
// The scenario runner hung on a running game's frame loop: a script played into the input,
// a recording of what the player does, a state log, and for a replay the recorded frames in
// place of the clock's. Each part is there only when the run asks for it. Before each frame
// the recording notes the frame and the script hands over what is due; after it the state
// log writes when a line is due and a due quit ends the run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scenario/Recording.h"
#include "game/scenario/ScriptStep.h"

namespace engine {
class Engine;
class FrameLoop;
}  // namespace engine

namespace game {

class GameView;
class Recorder;
class ScriptPlayer;
class StateLog;

struct ScenarioPlan {
    std::optional<Script> script;
    // A replay's frames: the run steps exactly these and ends when they run out.
    std::optional<std::vector<Recording::Run>> frames;
    std::optional<std::filesystem::path> stateLog;
    double stateEvery = 1.0;
    std::optional<std::filesystem::path> record;
    Recording recordStart;  // the header of the recording (see RunStart::Capture)
};

class ScenarioSession {
public:
    // Opens the files and hangs the parts on the loop, reading the game through `game`;
    // nothing, with the reason in `error`, when a file cannot be written.
    [[nodiscard]] static std::unique_ptr<ScenarioSession> Start(engine::Engine& engine,
                                                                engine::FrameLoop& loop,
                                                                const GameView& game,
                                                                ScenarioPlan plan,
                                                                std::string* error);
    ~ScenarioSession();
    ScenarioSession(const ScenarioSession&) = delete;
    ScenarioSession& operator=(const ScenarioSession&) = delete;

    // The run has ended: the state log's last line, the recording's end.
    void Finish();

private:
    explicit ScenarioSession(engine::Engine& engine);
    [[nodiscard]] std::optional<double> NextFrame();
    void BeforeFrame(double delta);
    void AfterFrame();

    engine::Engine& engine_;
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<StateLog> stateLog_;
    std::vector<Recording::Run> frames_;
    std::size_t run_ = 0;
    std::int64_t inRun_ = 0;
    bool replay_ = false;
    bool finished_ = false;
};

}  // namespace game

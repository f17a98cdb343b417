#pragma once
// --record FILE: writes what the player does as a scenario script, with the extra lines a
// replay needs (Recording.h): the header first, then each input as it comes in and the
// frames' lengths as they pass, flushed as it goes so that a run that crashes still leaves a
// recording of everything up to the crash. A frame's length is written once the next frame
// is known to differ (a window's frames always do), so only frames alike, as a headless
// run's are, wait: for at most a line's worth.
//
// It listens to the engine's input, whatever the source (the window, a script, the bot), at
// the moment an event comes in, and writes it at the start time of the frame it comes in for:
// the coming frame for what arrives between frames, the next one for what game code hands in
// while a frame runs (the bot's finger); a script's inputs keep the world point they were
// written with. A press and release at the
// same place in one frame is a tap; moves within one frame keep only the last place. Keys
// are kept as presses (`key NAME`), their release left to the replay's next frame.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "game/scenario/Recording.h"

namespace engine {
class InputSystem;
}

namespace game {

class Recorder {
public:
    // Writes the header (everything in `start` but frames and script); nothing, with the
    // reason, when the file cannot be written.
    [[nodiscard]] static std::unique_ptr<Recorder> Open(const std::filesystem::path& file,
                                                        const Recording& start, std::string* error);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Listens to this input from now on.
    void Listen(engine::InputSystem& input);
    // A frame that starts at `start` (unscaled seconds) and lasts `delta`.
    void BeforeFrame(double start, double delta);
    // A script hands over a finger event at `screen`, written at `world`.
    void NoteInjected(engine::Vec2 screen, engine::Vec2 world);
    // The run ended at `end`: the last frames and a quit; the file is closed.
    void Finish(double end);

private:
    Recorder(std::FILE* file, std::filesystem::path path);
    void OnPushed(const engine::InputEvent& event);
    void Note(const engine::InputEvent& event);
    [[nodiscard]] engine::Vec2 World(engine::Vec2 screen) const;
    [[nodiscard]] ScriptStep Step(ScriptStep::Action action) const;
    void Hold(ScriptStep step, engine::Vec2 screen);
    void Release();
    void Emit(const ScriptStep& step);
    void WriteRun();
    void EndFramesLine();
    void Write(const std::string& text);
    void StopListening();

    std::FILE* file_;
    std::filesystem::path path_;
    engine::InputSystem* input_ = nullptr;
    engine::Signal<const engine::InputEvent&>::Id listener_ = 0;
    double frameStart_ = 0.0;
    std::optional<Recording::Run> run_;  // frames alike, not written yet
    bool framesLineOpen_ = false;        // a "#: frames" line is being written
    std::int64_t framesOnLine_ = 0;      // and holds this many frames
    // A down that may still become a tap, or a move that a later one may replace.
    std::optional<ScriptStep> held_;
    engine::Vec2 heldAt_{};
    std::optional<engine::Vec2> fingerAt_;  // the last finger event's place, in pixels
    std::vector<std::pair<engine::Vec2, engine::Vec2>> injected_;  // screen, world
    // The input's frame count when the coming frame was announced, and what came in after
    // that frame had taken its events (written at the next frame's start).
    std::uint64_t framesBegun_ = 0;
    std::vector<engine::InputEvent> late_;
    std::vector<engine::InputEvent> noting_;
};

}  // namespace game

/*
 * Turns input events and frame lengths into script text. BeforeFrame opens a frame: it writes out
 * the step still held, notes the events that came late, then lengthens or replaces the pending run
 * of equal frames. Events arrive through the input's signal in OnPushed, which passes them to Note
 * or parks them in late_ for the next BeforeFrame. Downs and moves wait in held_ because a later
 * event may change or replace them.
 */
#include "game/scenario/Recorder.h"

#include <cerrno>
#include <cstring>

#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "game/scenario/ScenarioScript.h"
#include "game/screens/ui/WorldPoint.h"

namespace game {
namespace {

using Action = ScriptStep::Action;
using Kind = engine::InputEvent::Kind;

// A "#: frames" line ends after this many frames (or before an input), so that it stays
// readable and the lines of frames and of inputs follow each other in time.
constexpr std::int64_t kFramesPerLine = 120;

constexpr const char* kIntroduction =
    "# Last Line recording. Replay it with: lastline --headless --replay FILE\n"
    "# The 'at' lines are what the player did; the '#:' lines are what the replay needs to\n"
    "# start the same game and step the same frames.\n";

}  // namespace

std::unique_ptr<Recorder> Recorder::Open(const std::filesystem::path& file, const Recording& start,
                                         std::string* error) {
    std::FILE* handle = std::fopen(file.c_str(), "wb");
    if (!handle) {
        if (error)
            *error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. The recorder owns the handle
    // from here and closes it.
    std::unique_ptr<Recorder> recorder(new Recorder(handle, file));
    recorder->Write(kIntroduction + Recording::FormatHeader(start));
    return recorder;
}

Recorder::Recorder(std::FILE* file, std::filesystem::path path)
    : file_(file), path_(std::move(path)) {}

Recorder::~Recorder() {
    // The listener captures this, so it has to go before the object does.
    StopListening();
    if (file_) std::fclose(file_);
}

void Recorder::Listen(engine::InputSystem& input) {
    StopListening();
    input_ = &input;
    // Taken here too, so that an event arriving before the first BeforeFrame finds equal counts
    // and is noted at once.
    framesBegun_ = input.framesBegun();
    listener_ = input.onPushed.AddListener([this](const engine::InputEvent& e) { OnPushed(e); });
}

void Recorder::StopListening() {
    // Only from the input it listens to, and only while that is still the running one.
    if (input_ && engine::InputSystem::Current() == input_)
        input_->onPushed.RemoveListener(listener_);
    input_ = nullptr;
}

void Recorder::BeforeFrame(double start, double delta) {
    // Done before any event of the new frame is noted, so a press from the last frame cannot join
    // a release in this one as a tap, nor can moves merge across frames.
    Release();
    injected_.clear();
    frameStart_ = start;
    if (input_) framesBegun_ = input_->framesBegun();
    // The swap empties late_ while keeping the storage of both vectors for reuse.
    noting_.swap(late_);
    for (const engine::InputEvent& event : noting_)
        Note(event);
    noting_.clear();
    // Lengths must be exactly equal to share a run. On an empty line a run grows to 120 frames and
    // the next frame starts a new one; with 100 frames already on the line it stops at 20.
    if (run_ && run_->delta == delta && framesOnLine_ + run_->count < kFramesPerLine) {
        ++run_->count;
        return;
    }
    WriteRun();
    run_ = Recording::Run{delta, 1};
}

void Recorder::NoteInjected(engine::Vec2 screen, engine::Vec2 world) {
    // Has to come before the event itself is noted, since World looks the pair up at that moment.
    injected_.emplace_back(screen, world);
}

void Recorder::Finish(double end) {
    StopListening();
    Release();
    WriteRun();
    EndFramesLine();
    ScriptStep quit = Step(Action::Quit);
    // Replaces the frame start that Step filled in, as the run ends after that frame began.
    quit.at = end;
    Write(ScenarioScript::Format(quit) + '\n');
    if (file_) std::fclose(file_);
    // Makes later writes do nothing and keeps the destructor from closing the file twice.
    file_ = nullptr;
}

engine::Vec2 Recorder::World(engine::Vec2 screen) const {
    for (const auto& [at, world] : injected_) {
        // A script's own world point is used as given, which avoids the rounding of a trip through
        // screen pixels.
        if (at == screen) return world;
    }
    return WorldPoint::ToWorld(screen);
}

ScriptStep Recorder::Step(Action action) const {
    ScriptStep step;
    step.at = frameStart_;
    step.action = action;
    return step;
}

void Recorder::OnPushed(const engine::InputEvent& event) {
    // Handed in while a frame runs: it takes effect in the next frame, and is written there.
    if (input_ && input_->framesBegun() != framesBegun_) {
        late_.push_back(event);
        return;
    }
    Note(event);
}

void Recorder::Note(const engine::InputEvent& event) {
    switch (event.kind) {
        case Kind::FingerDown: {
            Release();
            ScriptStep down = Step(Action::Down);
            down.point = World(event.position);
            Hold(down, event.position);
            break;
        }
        case Kind::FingerMove: {
            // A held move is simply overwritten, so moves to 10, 20 and 30 in one frame leave only
            // 30; a held down is written first.
            if (!held_ || held_->action != Action::Move) Release();
            ScriptStep move = Step(Action::Move);
            move.point = World(event.position);
            Hold(move, event.position);
            break;
        }
        case Kind::FingerUp:
            // Only an up at exactly the pixel of a down still held makes a tap, which keeps the
            // down's time and point.
            if (held_ && held_->action == Action::Down && heldAt_ == event.position) {
                held_->action = Action::Tap;
                Release();
                break;
            }
            Release();
            // A script's up comes where the finger is; say where that is when it moved
            // without telling.
            if (fingerAt_ != event.position) {
                ScriptStep move = Step(Action::Move);
                move.point = World(event.position);
                Emit(move);
            }
            fingerAt_ = event.position;
            Emit(Step(Action::Up));
            break;
        case Kind::KeyDown: {
            Release();
            ScriptStep key = Step(Action::Key);
            key.key = event.key;
            Emit(key);
            break;
        }
        // Leaves held_ alone, so a key let go between a press and its release does not break up
        // the tap.
        case Kind::KeyUp:
            break;
        case Kind::Wheel: {
            Release();
            ScriptStep wheel = Step(Action::Wheel);
            // For a wheel step the point carries the scroll amount, not a place.
            wheel.point = event.wheel;
            Emit(wheel);
            break;
        }
        case Kind::FocusLost:
        case Kind::FocusGained: {
            Release();
            ScriptStep focus = Step(Action::Focus);
            focus.focus = event.kind == Kind::FocusGained;
            Emit(focus);
            break;
        }
    }
}

void Recorder::Hold(ScriptStep step, engine::Vec2 screen) {
    held_ = std::move(step);
    heldAt_ = screen;
    fingerAt_ = screen;
}

void Recorder::Release() {
    if (!held_) return;
    ScriptStep step = std::move(*held_);
    // Moving the step out leaves the optional engaged, so it is reset explicitly or the step would
    // be written again.
    held_.reset();
    Emit(step);
}

void Recorder::Emit(const ScriptStep& step) {
    EndFramesLine();
    Write(ScenarioScript::Format(step) + '\n');
}

void Recorder::WriteRun() {
    if (!run_) return;
    // The flag says that this run opens the line, so it must be worked out before the count grows.
    Write(Recording::FramesWord(*run_, framesOnLine_ == 0));
    framesOnLine_ += run_->count;
    run_.reset();
    if (framesOnLine_ >= kFramesPerLine) EndFramesLine();
}

void Recorder::EndFramesLine() {
    // A zero count means no line is open, so repeated calls add no blank lines.
    if (framesOnLine_ == 0) return;
    Write("\n");
    framesOnLine_ = 0;
}

void Recorder::Write(const std::string& text) {
    if (!file_) return;
    // The first failure closes the file and ends the recording, so the error is logged once; errno
    // is read before fclose can change it.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        engine::Log::Error("cannot write the recording ", path_.string(), ": ",
                           std::strerror(errno), "; it stops here");
        std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace game

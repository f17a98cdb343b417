/*
 * Ties the state log, the recorder and the script player to the frame loop for one run, each
 * present only if the plan asks for it. Start opens them and sets hooks that lead back into the
 * session: before a frame the recorder and player get the clock's time, after it the state is
 * logged and the player checks for a quit. Finish closes the log and the recording.
 */
#include "game/scenario/ScenarioSession.h"

#include "engine/backend/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/scenario/Recorder.h"
#include "game/scenario/ScriptPlayer.h"
#include "game/scenario/StateLog.h"

namespace game {

std::unique_ptr<ScenarioSession> ScenarioSession::Start(engine::Engine& engine,
                                                        engine::FrameLoop& loop,
                                                        const GameView& game, ScenarioPlan plan,
                                                        std::string* error) {
    std::unique_ptr<ScenarioSession> session(new ScenarioSession(engine));
    if (plan.stateLog) {
        session->stateLog_ = StateLog::Open(*plan.stateLog, plan.stateEvery, game, error);
        if (!session->stateLog_) return nullptr;
    }
    if (plan.record) {
        session->recorder_ = Recorder::Open(*plan.record, plan.recordStart, error);
        if (!session->recorder_) return nullptr;
        if (auto* input = engine.GetSystem<engine::InputSystem>())
            session->recorder_->Listen(*input);
    }
    if (plan.script) {
        session->player_ = std::make_unique<ScriptPlayer>(std::move(*plan.script), game);
        if (Recorder* recorder = session->recorder_.get()) {
            // The player's injected input goes to the recorder too. The plain pointer relies on
            // the session owning both.
            session->player_->onInject = [recorder](engine::Vec2 screen, engine::Vec2 world) {
                recorder->NoteInjected(screen, world);
            };
        }
        session->player_->CheckQuit(engine, engine.clock().unscaledTime());
    }
    if (plan.frames) {
        // Kept apart from the list, so that a replay of no frames ends at once instead of running
        // on live time.
        session->replay_ = true;
        session->frames_ = std::move(*plan.frames);
    }
    // The hooks hold a plain pointer, so the session must live as long as the loop may call them.
    ScenarioSession* self = session.get();
    engine::FrameHooks hooks;
    if (session->replay_) hooks.nextDelta = [self] { return self->NextFrame(); };
    hooks.beforeFrame = [self](double delta) { self->BeforeFrame(delta); };
    hooks.afterFrame = [self] { self->AfterFrame(); };
    loop.SetHooks(std::move(hooks));
    return session;
}

ScenarioSession::ScenarioSession(engine::Engine& engine) : engine_(engine) {}

ScenarioSession::~ScenarioSession() = default;

std::optional<double> ScenarioSession::NextFrame() {
    // Runs of 0.5 twice and 0.25 once give 0.5, 0.5, 0.25 and then nothing. Being a loop, it also
    // steps over a run whose count is 0.
    while (run_ < frames_.size() && inRun_ >= frames_[run_].count) {
        ++run_;
        inRun_ = 0;
    }
    if (run_ >= frames_.size()) return std::nullopt;
    ++inRun_;
    return frames_[run_].delta;
}

void ScenarioSession::BeforeFrame(double delta) {
    double start = engine_.clock().unscaledTime();
    // The recorder learns of the frame before the player acts in it.
    if (recorder_) recorder_->BeforeFrame(start, delta);
    if (player_) player_->BeforeFrame(start);
}

void ScenarioSession::AfterFrame() {
    if (stateLog_) stateLog_->AfterFrame(engine_);
    if (player_) player_->CheckQuit(engine_, engine_.clock().unscaledTime());
}

void ScenarioSession::Finish() {
    if (finished_) return;
    finished_ = true;
    if (stateLog_) stateLog_->Finish(engine_);
    if (recorder_) recorder_->Finish(engine_.clock().unscaledTime());
}

}  // namespace game

/*
 * Drives one frame at a time through the world, schedulers and systems, and swaps scenes near the
 * frame's end. A new engine takes over the current pointer, the frame clock and the quit receiver,
 * and hands them back when it goes if it is still current. Start-up and queued scene changes both
 * end in BuildScene.
 */
#include "engine/core/Engine.h"

#include <atomic>
#include <cassert>
#include <exception>

#include "engine/core/Quoted.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine() : previous_(gCurrent) {
    gCurrent = this;
    previousClock_ = Time::SetClock(&clock_);
    previousQuit_ = App::SetQuitReceiver([this](int exitCode) { RequestQuit(exitCode); });
}

Engine::~Engine() {
    // Objects go first, while the systems they may use still stand.
    Shutdown();
    // A system torn down may ask for the others: it finds those still there, never itself.
    for (std::unique_ptr<EngineSystem>& system : systems_) {
        // Cleared on every round, since a system's teardown may have cached a pointer to one that
        // goes next.
        found_.clear();
        system.reset();
    }
    systems_.clear();
    found_.clear();
    if (gCurrent == this) {
        gCurrent = previous_;
        Time::SetClock(previousClock_);
        App::SetQuitReceiver(std::move(previousQuit_));
    }
}

std::size_t Engine::NextSystemSlot() {
    // The counter is shared by all engines, so a kind of system has the same slot in each.
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}

Engine* Engine::TryCurrent() {
    return gCurrent;
}

void Engine::Step(double realSeconds) {
    Log::FrameHold hold;  // the frame's lines are written when it ends
    clock_.Advance(realSeconds);
    MainThread::RunPosted();
    for (auto& s : systems_)
        s->BeginFrame();
    world_.RunStarts();
    world_.RunUpdates();
    invokes_.RunDue();
    routines_.RunDue();
    for (auto& s : systems_)
        s->Physics();
    world_.RunLateUpdates();
    for (auto& s : systems_)
        s->Render();
    // Destroys and the scene change wait until updates and drawing are over, so neither happens in
    // the middle of those passes.
    world_.FlushDestroys();
    LoadPendingScene();
    for (auto& s : systems_)
        s->EndFrame();
    Settings::FlushIfDirty();
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!scenes_.Has(name)) {
        Log::Error("no scene is called ", Quoted(name));
        return false;
    }
    BuildScene(std::string(name));
    return true;
}

void Engine::LoadPendingScene() {
    if (std::optional<std::string> name = scenes_.TakePending()) BuildScene(std::move(*name));
}

void Engine::BuildScene(std::string name) {
    world_.UnloadScene();
    // The lookup must precede SetActive, which moves the name away.
    const SceneManager::Builder* builder = scenes_.Find(name);
    scenes_.SetActive(std::move(name));
    world_.BeginConstruction();
    // A builder that throws a standard exception leaves a part-built scene, which still goes
    // through the steps below.
    try {
        (*builder)();
    } catch (const std::exception& e) {
        Log::Error("building the scene ", scenes_.active(), " failed: ", e.what());
    }
    world_.EndConstruction();
    world_.FlushDestroys();  // duplicates that destroyed themselves while waking
    // What only the last scene used goes now that the new one holds what it needs.
    Resources::ReleaseUnused();
    for (auto& s : systems_)
        s->OnSceneLoaded();
}

void Engine::RequestQuit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Engine::Shutdown() {
    world_.Clear();
    // Flushed after the clearing, so settings changed by objects as they go are written too.
    Settings::FlushIfDirty();
}

}  // namespace engine

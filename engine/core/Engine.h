#pragma once
// The running engine: the clock, the world of objects, the routine and timer schedulers,
// the scene registry and the frame systems (input, physics, drawing, sound). One frame:
//
//   posted work -> input -> Start -> Update -> invokes -> routines -> physics ->
//   LateUpdate -> render -> deferred destroys -> pending scene load -> settings flush
//
// Everything runs on this one thread; other threads hand work over with MainThread::Post.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the newest one alive).
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* TryCurrent();

    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] RoutineScheduler& routines() { return routines_; }
    [[nodiscard]] InvokeScheduler& invokes() { return invokes_; }
    [[nodiscard]] SceneRegistry& scenes() { return scenes_; }

    // Systems run in the order they were added, and when the engine goes they are torn down
    // in that order too, one by one, after every object: a system may rely on those added
    // after it while it is torn down (the drawing on the window it draws into).
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        found_.clear();
        return ref;
    }
    // Every sound, touch and drawn frame asks for a system, so the answer for each kind is
    // kept once found (or found missing) until the systems change.
    template <class T>
    [[nodiscard]] T* GetSystem() const {
        const std::size_t slot = SystemSlot<T>();
        if (slot < found_.size() && found_[slot].known) return static_cast<T*>(found_[slot].system);
        T* system = nullptr;
        for (const auto& s : systems_) {
            if ((system = dynamic_cast<T*>(s.get()))) break;
        }
        if (slot >= found_.size()) found_.resize(slot + 1);
        found_[slot] = {true, system};
        return system;
    }

    // Runs one frame that lasted `realSeconds`.
    void Step(double realSeconds);
    // Builds a scene at once (start-up); false when no scene has the name.
    bool LoadSceneNow(std::string_view name);

    void RequestQuit(int exitCode = 0);
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    [[nodiscard]] int exitCode() const { return exitCode_; }

    // Destroys every object, persistent ones too. The destructor does it as well.
    void Shutdown();

private:
    struct FoundSystem {
        bool known = false;
        void* system = nullptr;  // the T* that GetSystem<T> answers, or null
    };

    // A number of its own for every kind of system GetSystem is asked for.
    static std::size_t NextSystemSlot();
    template <class T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    void LoadPendingScene();
    void BuildScene(std::string name);

    // Order matters: the world goes before the systems and schedulers it uses.
    Clock clock_;
    RoutineScheduler routines_{clock_};
    InvokeScheduler invokes_{clock_};
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    mutable std::vector<FoundSystem> found_;  // by SystemSlot
    SceneRegistry scenes_;
    World world_{routines_, invokes_};
    Engine* previous_ = nullptr;
    // What the engine before this one had given the frame time and App::Quit.
    Clock* previousClock_ = nullptr;
    std::function<void(int exitCode)> previousQuit_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine

#pragma once
// Runs the started routines: each frame, in the order they were started, every routine whose
// wait is over is resumed up to its next wait. A routine never resumes in the frame in which
// it began to wait.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Clock;
class Component;
class RoutineScheduler;

struct RoutineTask {
    enum class Wait : std::uint8_t { Frame, GameTime, RealTime, Until, Routine };

    std::uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine, the one that is waiting
    Wait wait = Wait::Frame;
    double until = 0.0;
    std::uint64_t awaited = 0;
    std::function<bool()> condition;
    std::int64_t waitFrame = 0;
    bool running = false;
    bool finished = false;
    bool dead = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t RunningCount() const;

    // The frame's routine pass.
    void RunDue();

    // Called by the awaitables as a routine suspends; `seconds` counts for the timed waits.
    void BeginWait(RoutineTask& task, RoutineTask::Wait wait, double seconds = 0.0);

private:
    [[nodiscard]] static bool OwnerCanRun(const RoutineTask& task);
    [[nodiscard]] bool IsDue(RoutineTask& task);
    void Resume(RoutineTask& task);
    void Kill(RoutineTask& task);
    void Finish(RoutineTask& task);
    [[nodiscard]] RoutineTask* FindTask(std::uint64_t id) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    bool needsCompaction_ = false;
};

}  // namespace engine

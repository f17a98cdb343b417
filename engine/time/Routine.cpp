/*
 * Links coroutine frames into a chain and passes control along it without going back to the
 * scheduler. Awaiting a Routine makes the child the task's leaf and starts it; when the child
 * ends, the leaf moves back to the parent. The other awaitables record on the shared RoutineTask
 * what ends the wait, so promise().task must be set before a frame runs.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = other.h_;
        other.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = h_.promise();
    child.task = awaiting.promise().task;
    child.parent = awaiting;
    // The scheduler resumes the leaf, so a wait begun inside the child later wakes the child and
    // not the awaiting frame.
    child.task->leaf = h_;
    return h_;  // run the awaited routine now, on this same resume
}

void Routine::await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    promise_type& p = finished.promise();
    if (p.parent) {
        // The leaf moves up first; otherwise the parent's next wait would end by resuming a child
        // already at its final suspend.
        p.task->leaf = p.parent;
        return p.parent;  // the awaiting routine goes on where it waited
    }
    // The root stays suspended here, so its error can still be read before its frame is destroyed.
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& t = *h.promise().task;
    t.scheduler->BeginWait(t, RoutineTask::Wait::GameTime, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& t = *h.promise().task;
    t.scheduler->BeginWait(t, RoutineTask::Wait::RealTime, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& t = *h.promise().task;
    t.scheduler->BeginWait(t, RoutineTask::Wait::Frame);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineTask& t = *h.promise().task;
    t.condition = std::move(condition);
    t.scheduler->BeginWait(t, RoutineTask::Wait::Until);
}

bool WaitForRoutine::await_ready() const noexcept {
    return routine.IsNull();
}

void WaitForRoutine::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& t = *h.promise().task;
    t.awaited = routine.id;
    t.scheduler->BeginWait(t, RoutineTask::Wait::Routine);
}

}  // namespace engine

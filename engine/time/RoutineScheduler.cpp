/*
 * Owns the started routines and drives them: Start runs one to its first wait, BeginWait notes
 * what it waits for, and RunDue resumes those whose wait is over. A routine that ends or is
 * stopped goes through Finish, which destroys its frame but leaves the emptied RoutineTask, marked
 * by a null root, in tasks_ until RunDue has made its pass. Indices and task pointers therefore
 * hold while routines start and stop one another.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_) {
        if (task->root) task->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->scheduler = this;
    task->owner = &owner;
    task->root = task->leaf = routine.Release();
    // Set before Resume, because the awaitables reach the scheduler through it and awaited
    // children copy it from their awaiter.
    task->root.promise().task = task.get();
    task->waitFrame = clock_.frameCount();

    RoutineTask* t = task.get();
    tasks_.push_back(std::move(task));
    owner.routines_.push_back(t);
    // A routine that ends before its first wait still yields a non-null handle; FindTask just no
    // longer finds it.
    RoutineHandle handle{t->id};
    Resume(*t);  // a routine runs at once up to its first wait
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineTask* t = FindTask(handle.id)) Kill(*t);
}

void RoutineScheduler::StopAll(Component& owner) {
    // Finish erases from this list, so it is walked from the back; the size check covers frames
    // whose destructors stop further routines.
    for (std::size_t i = owner.routines_.size(); i-- > 0;) {
        if (i < owner.routines_.size()) Kill(*owner.routines_[i]);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    RoutineTask* t = FindTask(handle.id);
    return t && !t->dead && !t->finished;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->dead && !t->finished; }));
}

void RoutineScheduler::BeginWait(RoutineTask& task, RoutineTask::Wait wait, double seconds) {
    task.wait = wait;
    task.waitFrame = clock_.frameCount();
    if (wait == RoutineTask::Wait::GameTime) task.until = clock_.time() + seconds;
    if (wait == RoutineTask::Wait::RealTime) task.until = clock_.unscaledTime() + seconds;
}

void RoutineScheduler::RunDue() {
    // Routines started during the pass lie beyond this count and have already run to their first
    // wait in Start.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask* t = tasks_[i].get();
        // The cheap time test first: most routines of a big wave are asleep.
        if (t->dead || t->finished || !IsDue(*t)) continue;
        Resume(*t);
    }
    if (needsCompaction_) {
        std::erase_if(tasks_, [](const auto& t) { return !t->root; });
        needsCompaction_ = false;
    }
}

bool RoutineScheduler::OwnerCanRun(const RoutineTask& task) {
    return task.owner->MayRun();
}

bool RoutineScheduler::IsDue(RoutineTask& task) {
    // A wait begun in frame 10 is not tested before frame 11, so even a wait of zero seconds gives
    // up the rest of its frame.
    if (task.waitFrame >= clock_.frameCount()) return false;
    switch (task.wait) {
        case RoutineTask::Wait::Frame:
            return OwnerCanRun(task);
        case RoutineTask::Wait::GameTime:
            return Clock::Reached(clock_.time(), task.until) && OwnerCanRun(task);
        case RoutineTask::Wait::RealTime:
            return Clock::Reached(clock_.unscaledTime(), task.until) && OwnerCanRun(task);
        case RoutineTask::Wait::Routine: {
            if (!OwnerCanRun(task)) return false;
            RoutineTask* awaited = FindTask(task.awaited);
            // A routine that has ended or was stopped is no longer found, and that counts as the
            // wait being over.
            return !awaited || awaited->dead || awaited->finished;
        }
        case RoutineTask::Wait::Until:
            if (!OwnerCanRun(task)) return false;
            try {
                return !task.condition || task.condition();
            } catch (const std::exception& e) {
                Log::Error(task.owner->gameObject().name(),
                           ": a routine's wait failed: ", e.what());
                Kill(task);
                return false;
            }
    }
    return false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // Cleared before the resume, since a WaitUntil reached during it stores its new condition
    // here.
    task.condition = nullptr;
    // While this is set, Kill only marks the task dead: a coroutine may be destroyed only while
    // suspended.
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.finished) {
        // An error in an awaited routine is rethrown in its awaiter, so one that nobody catches
        // arrives at the root. It is read before Finish destroys the promise holding it.
        if (std::exception_ptr error = task.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(task.owner->gameObject().name(), ": a routine failed: ", e.what());
            } catch (...) {
                Log::Error(task.owner->gameObject().name(), ": a routine failed");
            }
        }
        Finish(task);
    } else if (task.dead) {
        Finish(task);
    }
}

void RoutineScheduler::Kill(RoutineTask& task) {
    if (!task.root) return;
    task.dead = true;
    // A routine that stops itself goes on to its next wait; its frame goes after that.
    if (!task.running) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    auto& owned = task.owner->routines_;
    owned.erase(std::remove(owned.begin(), owned.end(), &task), owned.end());
    Routine::Handle root = task.root;
    // The handles are cleared before the frame is destroyed, so a destructor in it that stops this
    // same routine finds no root and cannot destroy the frame twice.
    task.root = {};
    task.leaf = {};
    task.dead = true;
    task.condition = nullptr;
    needsCompaction_ = true;
    if (root) root.destroy();
}

RoutineTask* RoutineScheduler::FindTask(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& t : tasks_) {
        if (t->id == id && t->root) return t.get();
    }
    return nullptr;
}

}  // namespace engine

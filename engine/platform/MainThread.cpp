/*
 * Keeps posted work in one shared queue of two lists, appending to one under the mutex and running
 * the other with the mutex free.
 */
#include "engine/platform/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(work));
}

std::size_t MainThread::RunPosted() {
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return 0;
        // The swap empties `pending` under the lock, so a callback can itself call Post without
        // deadlocking.
        q.running.swap(q.pending);
    }
    std::size_t count = q.running.size();
    for (auto& work : q.running) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("posted work failed: ", e.what());
        }
    }
    // `running` must be empty before the next swap, or finished work would return to `pending` and
    // run again.
    q.running.clear();
    return count;
}

void MainThread::Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
}

}  // namespace engine

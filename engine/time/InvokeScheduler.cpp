/*
 * Keeps named timers in game time and fires those that are due. Add and Cancel may be called from
 * a firing timer, so during RunDue new timers go to a second list and cancelled ones are only
 * marked dead. RunDue merges the lists and erases the dead at its end. Each owner counts its live
 * timers, which lets the queries and cancels return early; entries hold plain pointers, so an
 * owner must outlive its live timers.
 */
#include "engine/time/InvokeScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace engine {

void InvokeScheduler::Add(Component& owner, std::string name, float delay, float period,
                          std::function<void()> fn) {
    (running_ ? added_ : entries_)
        .push_back({&owner, std::move(name), clock_.time() + std::max(0.0f, delay),
                    static_cast<double>(period), std::move(fn), nextSeq_++, true});
    ++owner.invokes_;
}

template <class Visit>
void InvokeScheduler::ForEachEntry(Visit&& visit) {
    for (Entry& e : entries_)
        visit(e);
    for (Entry& e : added_)
        visit(e);
}

// Call it once for each live entry: a second call would lower the owner's count again, and
// CancelAll could then overlook a timer.
void InvokeScheduler::Retire(Entry& e) {
    e.alive = false;
    --e.owner->invokes_;
    needsCompaction_ = true;
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
    if (owner.invokes_ == 0) return;
    ForEachEntry([&](Entry& e) {
        if (e.alive && e.owner == &owner && e.name == name) Retire(e);
    });
    // During a pass, erasing would shift the indices in `due_` and could destroy the running
    // function; RunDue compacts later.
    if (!running_ && needsCompaction_) Compact();
}

// Most components a pool hides have no timer: they cost nothing here.
void InvokeScheduler::CancelAll(const Component& owner) {
    if (owner.invokes_ == 0) return;
    ForEachEntry([&](Entry& e) {
        if (e.alive && e.owner == &owner) Retire(e);
    });
    if (!running_) Compact();
}

bool InvokeScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    if (owner.invokes_ == 0) return false;
    auto match = [&](const Entry& e) {
        return e.alive && e.owner == &owner && (name.empty() || e.name == name);
    };
    return std::any_of(entries_.begin(), entries_.end(), match) ||
           std::any_of(added_.begin(), added_.end(), match);
}

std::size_t InvokeScheduler::PendingCount() const {
    auto alive = [](const Entry& e) { return e.alive; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), alive) +
                                    std::count_if(added_.begin(), added_.end(), alive));
}

void InvokeScheduler::RunDue() {
    const double now = clock_.time();
    const std::uint64_t passSeq = nextSeq_;
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.alive && e.seq < passSeq && Clock::Reached(now, e.due)) due_.push_back(i);
    }
    if (due_.empty()) return;
    // Equal due times fire in the order of their sequence numbers, which keeps the result the same
    // from run to run.
    std::sort(due_.begin(), due_.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });

    running_ = true;
    for (std::size_t i : due_) {
        Entry& e = entries_[i];
        if (!e.alive) continue;  // cancelled by one that fired before it
        const Component& owner = *e.owner;
        // The timer stays alive and due, so it is tried again in the next pass.
        if (!owner.MayRun()) continue;
        bool repeating = e.period >= 0.0;
        if (!repeating) Retire(e);  // a timer may invoke itself again under the same name
        try {
            e.fn();
        } catch (const std::exception& ex) {
            // A failing timer does not stop the ones after it, and a repeating one keeps its
            // schedule.
            Log::Error(owner.gameObject().name(), ": ", e.name, " failed: ", ex.what());
        }
        // The function may have cancelled its own timer.
        if (repeating && e.alive) {
            // Counting from the due time avoids drift: due at 1.0 with period 0.5 and fired at
            // 1.02, it is next due at 1.5. After a long frame it catches up by one firing a pass.
            // Period 0 fires in every pass.
            e.due = e.period > 0.0 ? e.due + e.period : now;
            e.seq = nextSeq_++;  // not again in this pass
        }
    }
    // No function runs from here on, so the entries may move and be erased.
    running_ = false;
    for (Entry& e : added_)
        entries_.push_back(std::move(e));
    added_.clear();
    if (needsCompaction_) Compact();
}

void InvokeScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    needsCompaction_ = false;
}

}  // namespace engine

#include "engine/time/InvokeScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-6;
}

void InvokeScheduler::Add(Component& owner, std::string name, float delay, float period,
                          std::function<void()> fn) {
    entries_.push_back({&owner, std::move(name), clock_.time() + std::max(0.0f, delay),
                        static_cast<double>(period), std::move(fn), nextSeq_++, true});
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
    for (Entry& e : entries_) {
        if (e.alive && e.owner == &owner && e.name == name) {
            e.alive = false;
            needsCompaction_ = true;
        }
    }
    if (!running_) Compact();
}

void InvokeScheduler::CancelAll(const Component& owner) {
    bool any = false;
    for (Entry& e : entries_) {
        if (e.alive && e.owner == &owner) {
            e.alive = false;
            any = true;
        }
    }
    if (!any) return;
    needsCompaction_ = true;
    if (!running_) Compact();
}

bool InvokeScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.alive && e.owner == &owner && (name.empty() || e.name == name);
    });
}

std::size_t InvokeScheduler::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void InvokeScheduler::RunDue() {
    const double now = clock_.time();
    const std::uint64_t passSeq = nextSeq_;
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.alive && e.seq < passSeq && e.due <= now + kTimeSlack) due_.push_back(i);
    }
    if (due_.empty()) return;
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
        if (!owner.isActiveAndEnabled() || owner.gameObject().IsBeingDestroyed()) continue;
        bool repeating = e.period >= 0.0;
        if (!repeating) {
            e.alive = false;  // a timer may invoke itself again under the same name
            needsCompaction_ = true;
        }
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Log::Error(owner.gameObject().name(), ": ", e.name, " failed: ", ex.what());
        }
        if (repeating && e.alive) {
            e.due = e.period > 0.0 ? e.due + e.period : now;
            e.seq = nextSeq_++;  // not again in this pass
        }
    }
    running_ = false;
    if (needsCompaction_) Compact();
}

void InvokeScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    needsCompaction_ = false;
}

}  // namespace engine

#pragma once
// Timers invoked by name, in game time: Invoke(name, delay, fn) once, InvokeRepeating every
// `period` seconds after the first delay. They fire in the frame's invoke pass, earliest
// first, and die with their component's OnDisable.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clock;
class Component;

class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}

    // `period` < 0 means once.
    void Add(Component& owner, std::string name, float delay, float period,
             std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    // With an empty name: is anything invoking on this component?
    [[nodiscard]] bool IsInvoking(const Component& owner, std::string_view name) const;
    [[nodiscard]] std::size_t PendingCount() const;

    // The frame's invoke pass.
    void RunDue();

private:
    struct Entry {
        Component* owner;
        std::string name;
        double due;
        double period;
        std::function<void()> fn;
        std::uint64_t seq;
        bool alive;
    };

    void Retire(Entry& e);
    void Compact();

    const Clock& clock_;
    std::deque<Entry> entries_;  // a deque, so a timer added by a firing one moves nothing
    std::vector<std::size_t> due_;
    std::uint64_t nextSeq_ = 1;
    bool running_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine

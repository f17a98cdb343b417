#pragma once
// Timers invoked by name, in game time: Invoke(name, delay, fn) once, InvokeRepeating every
// `period` seconds after the first delay. They fire in the frame's invoke pass, earliest
// first, and die with their component's OnDisable.
//
// Once the battle is warm, timers come and go without touching the heap: the lists keep their
// room, and a timer added while the pass runs waits in its own list until the pass is over.

#include <cstdint>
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
    // Calls `visit` on every timer, those added in the running pass too.
    template <class Visit>
    void ForEachEntry(Visit&& visit);
    void Compact();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // while the pass runs, so that the entries it walks stay put
    std::vector<std::size_t> due_;
    std::uint64_t nextSeq_ = 1;
    bool running_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine

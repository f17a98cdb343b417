#pragma once
// The components one per-frame pass (Update or LateUpdate) visits: only those that can run,
// in the order they were created. A component joins when it starts, and again whenever it is
// enabled after that; it leaves when it is disabled or its object hidden (a pooled object
// waiting for its next use), when its kind turns out to have no such hook, and when it goes.
// So a pass walks what runs, not every part of the scene that is switched off.
//
// The order is the one a list of every component would give:
//   - the members run in creation order; one enabled again takes its own place among them;
//   - one that joins while a pass runs is visited in that pass if its place lies ahead of the
//     pass, and not if the pass is past it;
//   - one that leaves while a pass runs is not visited.
// Leaving leaves a hole (a pass steps over it); Compact closes the holes at the end of a frame
// once they are a quarter of the list, so a pass steps through at most a third more than runs.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class UpdateList {
public:
    // `listed` is the component's own flag that says it is a member of this list.
    explicit UpdateList(bool Component::*listed) : listed_(listed) {}
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    void Join(Component& c);
    void Leave(Component& c);
    // Calls visit(component) for each member in order, members joining on the way included.
    template <class Visit>
    void Walk(Visit&& visit);
    void Compact();

    // What a pass steps through: the members and the holes not closed yet.
    [[nodiscard]] std::size_t entries() const { return entries_.size(); }

private:
    static constexpr std::size_t kIdle = static_cast<std::size_t>(-1);

    struct Entry {
        std::uint64_t creation = 0;
        Component* component = nullptr;  // null: a hole
    };

    [[nodiscard]] std::vector<Entry>::iterator Place(std::uint64_t creation);

    bool Component::*listed_;
    std::vector<Entry> entries_;  // by creation
    std::size_t holes_ = 0;
    std::size_t cursor_ = kIdle;  // the entry a running pass is at
};

template <class Visit>
void UpdateList::Walk(Visit&& visit) {
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
        if (Component* c = entries_[cursor_].component) visit(*c);
    }
    cursor_ = kIdle;
}

}  // namespace engine

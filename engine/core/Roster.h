#pragma once
// A list of live members that join and leave in constant time: renderers, colliders,
// cameras, canvases and audio sources enrol with their system while enabled. A member keeps
// its own place in the list, reached through `RosterSlot(member)` (a hidden friend of the
// member's class), so leaving swaps the last member into the hole. The order is therefore not the
// order of joining; systems that need an order sort by their own key.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

inline constexpr std::size_t kNotEnrolled = static_cast<std::size_t>(-1);

template <class T>
class Roster {
public:
    void Add(T& member) {
        std::size_t& slot = RosterSlot(member);
        if (slot != kNotEnrolled) return;
        slot = members_.size();
        members_.push_back(&member);
        ++version_;
    }
    void Remove(T& member) {
        std::size_t& slot = RosterSlot(member);
        if (slot == kNotEnrolled || slot >= members_.size() || members_[slot] != &member) return;
        T* last = members_.back();
        members_[slot] = last;
        RosterSlot(*last) = slot;
        members_.pop_back();
        slot = kNotEnrolled;
        ++version_;
    }
    [[nodiscard]] std::span<T* const> members() const { return members_; }
    [[nodiscard]] std::size_t size() const { return members_.size(); }
    [[nodiscard]] bool empty() const { return members_.empty(); }
    // Moves on whenever a member joins or leaves.
    [[nodiscard]] std::uint64_t version() const { return version_; }

private:
    std::vector<T*> members_;
    std::uint64_t version_ = 0;
};

}  // namespace engine

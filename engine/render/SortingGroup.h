#pragma once
// Keeps the sprites of one object together in the drawing order: a character built from
// parts sorts as one piece by the group's sorting order and depth, and inside the group its
// parts sort by their own order. Put it on the character's root before its parts are made.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup final : public Component {
public:
    SortingGroup();

    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

private:
    int sortingOrder_ = 0;
    std::uint64_t serial_;
};

}  // namespace engine

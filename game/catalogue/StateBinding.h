#pragma once
// Binding a record to the player's saved state: the first saved entry with the record's key
// becomes its state; without one, the record's fresh state is appended to the player's list,
// so that it is saved from now on. Records added in a later version land at the list's end.

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

template <class State, class Key>
std::shared_ptr<State> BindState(std::vector<std::shared_ptr<State>>& saved,
                                 std::shared_ptr<State> fresh, Key State::*key) {
    auto found = std::find_if(saved.begin(), saved.end(),
                              [&](const auto& entry) { return (*entry).*key == (*fresh).*key; });
    if (found != saved.end()) return *found;
    saved.push_back(fresh);
    return fresh;
}

}  // namespace game

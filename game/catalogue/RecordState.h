#pragma once
// What the gun, defence, support and upgrade records share about their saved state: the live
// state before binding, binding to the player's saved entry, and unlocking.

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

// The live state, made from the designer default when the record has not been bound yet.
template <class State>
State& LiveState(std::shared_ptr<State>& live, const State& fresh) {
    if (!live) live = std::make_shared<State>(fresh);
    return *live;
}

// Binding a record to the player's saved state: the first saved entry with the record's key
// becomes its state; without one, the record's fresh state is appended to the player's list,
// so that it is saved from now on. Records added in a later version land at the list's end.
template <class State, class Key>
std::shared_ptr<State> BindState(std::vector<std::shared_ptr<State>>& saved,
                                 std::shared_ptr<State> fresh, Key State::*key) {
    auto found = std::find_if(saved.begin(), saved.end(),
                              [&](const auto& entry) { return (*entry).*key == (*fresh).*key; });
    if (found != saved.end()) return *found;
    saved.push_back(fresh);
    return fresh;
}

// Unlocks the record; true when it was locked.
template <class Record>
bool UnlockRecord(Record& record) {
    if (record.IsUnlocked()) return false;
    record.State().bUnlocked = true;
    return true;
}

// A locked record that is not sold for gems only unlocks once the player has completed
// enough levels; true when it unlocked now.
template <class Record>
bool UnlockRecordWithLevels(Record& record, int levelsWon) {
    if (record.IsUnlocked() || record.bIsOnlyCoinUnlock || levelsWon < record.iLevelToUnlock)
        return false;
    return UnlockRecord(record);
}

}  // namespace game

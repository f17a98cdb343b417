#pragma once
// The lookups of the catalogue and the player data: the first entry whose key field equals
// the key, or nullptr; duplicates after it are never seen.

#include <memory>
#include <vector>

namespace game {

template <class Entry, class Key>
[[nodiscard]] const Entry* FirstWith(const std::vector<Entry>& entries, Key Entry::*field,
                                     Key key) {
    for (const Entry& entry : entries) {
        if (entry.*field == key) return &entry;
    }
    return nullptr;
}

template <class Entry, class Key>
[[nodiscard]] Entry* FirstWith(const std::vector<std::shared_ptr<Entry>>& entries,
                               Key Entry::*field, Key key) {
    for (const auto& entry : entries) {
        if ((*entry).*field == key) return entry.get();
    }
    return nullptr;
}

}  // namespace game

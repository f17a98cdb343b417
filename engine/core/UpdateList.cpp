#include "engine/core/UpdateList.h"

#include <algorithm>

namespace engine {

std::vector<UpdateList::Entry>::iterator UpdateList::Place(std::uint64_t creation) {
    return std::lower_bound(
        entries_.begin(), entries_.end(), creation,
        [](const Entry& entry, std::uint64_t value) { return entry.creation < value; });
}

void UpdateList::Join(Component& c) {
    if (c.*listed_) return;
    c.*listed_ = true;
    auto place = Place(c.creation_);
    // Left and back within the frame: its hole is still there.
    if (place != entries_.end() && place->creation == c.creation_) {
        place->component = &c;
        --holes_;
        return;
    }
    std::size_t index = static_cast<std::size_t>(place - entries_.begin());
    entries_.insert(place, Entry{c.creation_, &c});
    // A place before the running pass's: the pass is past it, and stays on its own entry.
    if (cursor_ != kIdle && index <= cursor_) ++cursor_;
}

void UpdateList::Leave(Component& c) {
    if (!(c.*listed_)) return;
    c.*listed_ = false;
    auto place = Place(c.creation_);
    if (place == entries_.end() || place->component != &c) return;
    place->component = nullptr;
    ++holes_;
}

void UpdateList::Compact() {
    // A scene built at once from inside a hook flushes while a pass runs: the holes wait.
    // They also wait until they are a quarter of the list: a pooled spark or number that comes
    // back takes its own hole again, where putting it back among thousands of entries would
    // move all those after it.
    if (holes_ == 0 || cursor_ != kIdle || holes_ * 4 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
    holes_ = 0;
}

}  // namespace engine

#pragma once
// A list of listeners called in the order they were added: a button's click, a slider's new
// value, an animation that finished. A listener added or removed while the signal is being
// sent takes effect from the next send.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint32_t;

    Id AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        std::vector<Entry> snapshot = listeners_;
        for (Entry& e : snapshot)
            e.fn(args...);
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };

    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine

#pragma once
// One event of the hub: an ordered list of handlers, each a receiver with one of its member
// operations, or a free operation. It is the engine's signal (engine/core/Signal.h) under the
// hub's own words:
//
// - Subscribe appends; the same pair may be listed twice and is then called twice.
// - Unsubscribe removes the last listed pair equal to the given one; an unlisted pair is a
//   no-op.
// - Post calls the handlers in the order they were added, over the list as it stood when the
//   post began: a handler added during the walk is first called by the next post, and one
//   removed during the walk is still called by this one.
// - A receiver that is an engine object is guarded: while it may not run (a component that
//   is disabled, hidden or being destroyed) its handlers are skipped, and once it has been
//   destroyed they are dropped, so no post ever reaches a destroyed zombie or screen, nor a
//   zombie that went back to its pool during the walk. Other receivers must unsubscribe
//   before they go.
//
// Posting allocates nothing.

#include <cstddef>
#include <type_traits>

#include "engine/core/Signal.h"

namespace game {

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
public:
    using FreeOperation = void (*)(Args...);

    template <class R, class C>
    requires std::is_base_of_v<C, R>
    void Subscribe(R* receiver, void (C::*operation)(Args...)) {
        handlers_.AddListener(receiver, operation);
    }
    template <class R, class C>
    requires std::is_base_of_v<C, R>
    void Unsubscribe(R* receiver, void (C::*operation)(Args...)) {
        handlers_.RemoveListener(receiver, operation);
    }
    void Subscribe(FreeOperation operation) { handlers_.AddListener(operation); }
    void Unsubscribe(FreeOperation operation) { handlers_.RemoveListener(operation); }

    void Post(Args... args) { handlers_.Invoke(args...); }

    // Handlers listed whose receiver, if it is an engine object, still exists.
    [[nodiscard]] std::size_t Count() const { return handlers_.listenerCount(); }

    // Forgets every handler (tests start from an empty hub).
    void Clear() { handlers_.RemoveAllListeners(); }

private:
    engine::Signal<Args...> handlers_;
};

}  // namespace game

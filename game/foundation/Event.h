#pragma once
// One event of the hub: an ordered list of handlers, each a receiver with one of its member
// operations, or a free operation.
//
// - Subscribe appends; the same pair may be listed twice and is then called twice.
// - Unsubscribe removes the last listed pair equal to the given one; an unlisted pair is a
//   no-op.
// - Post calls the handlers in the order they were added, over the list as it stood when the
//   post began: a handler added during the walk is first called by the next post, and one
//   removed during the walk is still called by this one.
// - A receiver that is an engine object is held through a weak reference: once it has been
//   destroyed its handlers are skipped and dropped, so no post ever reaches a destroyed
//   zombie or screen. Other receivers must unsubscribe before they go.
//
// Posting allocates nothing; the list is compacted when no post is walking it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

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
        if (!receiver || !operation) return;
        handlers_.push_back(MakeMember<R, C>(receiver, operation));
    }

    template <class R, class C>
    requires std::is_base_of_v<C, R>
    void Unsubscribe(R* receiver, void (C::*operation)(Args...)) {
        if (!receiver || !operation) return;
        Remove(MakeMember<R, C>(receiver, operation));
    }

    void Subscribe(FreeOperation operation) {
        if (operation) handlers_.push_back(MakeFree(operation));
    }
    void Unsubscribe(FreeOperation operation) {
        if (operation) Remove(MakeFree(operation));
    }

    void Post(Args... args) {
        if (handlers_.empty()) return;
        const std::uint64_t post = ++postCount_;
        const std::size_t listed = handlers_.size();
        WalkGuard guard(*this);
        for (std::size_t i = 0; i < listed; ++i) {
            Handler& h = handlers_[i];
            if (h.removedAt != 0 && h.removedAt < post) continue;
            if (h.guarded && !h.guard) {
                if (h.removedAt == 0) h.removedAt = postCount_;
                continue;
            }
            // The handler may subscribe others and so move the list: invoke reads what it
            // needs before the call.
            h.invoke(h, args...);
        }
    }

    // Handlers that a post would call now.
    [[nodiscard]] std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            handlers_.begin(), handlers_.end(),
            [](const Handler& h) { return h.removedAt == 0 && (!h.guarded || h.guard); }));
    }

    // Forgets every handler (tests start from an empty hub).
    void Clear() {
        if (walking_ == 0) {
            handlers_.clear();
            return;
        }
        for (Handler& h : handlers_) {
            if (h.removedAt == 0) h.removedAt = postCount_;
        }
    }

private:
    // The identity of an operation: the class it belongs to and the bits of its pointer.
    struct OperationKey {
        const std::type_info* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bits{};

        bool operator==(const OperationKey& other) const {
            return *owner == *other.owner && bits == other.bits;
        }
    };

    struct Handler {
        engine::Ref<engine::Object> guard;  // the receiver, when it is an engine object
        bool guarded = false;
        void* receiver = nullptr;
        OperationKey operation;
        void (*invoke)(const Handler&, Args...) = nullptr;
        std::uint64_t removedAt = 0;  // 0 while listed, else the post count at removal

        [[nodiscard]] bool SamePair(const Handler& other) const {
            if (receiver != other.receiver || !(operation == other.operation)) return false;
            return !guarded || guard.handle() == other.guard.handle();
        }
    };

    class WalkGuard {
    public:
        explicit WalkGuard(Event& event) : event_(event) { ++event_.walking_; }
        ~WalkGuard() {
            if (--event_.walking_ == 0) event_.Compact();
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

    private:
        Event& event_;
    };

    template <class Pointer>
    static OperationKey KeyOf(const std::type_info& owner, Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(OperationKey::bits), "operation too large");
        OperationKey key;
        key.owner = &owner;
        std::memcpy(key.bits.data(), &pointer, sizeof(Pointer));
        return key;
    }

    template <class R, class C>
    static Handler MakeMember(R* receiver, void (C::*operation)(Args...)) {
        using Operation = void (C::*)(Args...);
        Handler h;
        C* target = receiver;
        h.receiver = target;
        if constexpr (std::is_base_of_v<engine::Object, R>) {
            h.guard = engine::Ref<engine::Object>(static_cast<engine::Object*>(receiver));
            h.guarded = true;
        }
        h.operation = KeyOf(typeid(C), operation);
        h.invoke = [](const Handler& self, Args... args) {
            Operation op;
            std::memcpy(&op, self.operation.bits.data(), sizeof op);
            C* who = static_cast<C*>(self.receiver);
            (who->*op)(args...);
        };
        return h;
    }

    static Handler MakeFree(FreeOperation operation) {
        Handler h;
        h.operation = KeyOf(typeid(void), operation);
        h.invoke = [](const Handler& self, Args... args) {
            FreeOperation op;
            std::memcpy(&op, self.operation.bits.data(), sizeof op);
            op(args...);
        };
        return h;
    }

    void Remove(const Handler& pair) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->removedAt == 0 && it->SamePair(pair)) {
                it->removedAt = postCount_ == 0 ? 1 : postCount_;
                break;
            }
        }
        if (walking_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(handlers_, [](const Handler& h) { return h.removedAt != 0; });
    }

    std::vector<Handler> handlers_;
    std::uint64_t postCount_ = 0;
    int walking_ = 0;
};

}  // namespace game

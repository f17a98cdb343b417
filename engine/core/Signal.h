#pragma once
// The engine's one observer: an ordered list of listeners that a send calls in the order
// they were added. A button's click, a slider's new value, an animation that finished and
// every event of the game's hub are signals.
//
//   button.onClick.AddListener(this, &MenuScreen::HandlePlay);  // a member of an object
//   button.onClick.AddListener(this, [this] { Pressed(buPlay); });  // anything, owned by this
//   slider.onValueChanged.AddListener(&SetVolume);                 // a free function
//   auto id = animator.onFinished.AddListener([](const std::string&) {});  // owned by nobody
//   button.onClick.RemoveListener(this, &MenuScreen::HandlePlay);
//   button.onClick.RemoveListener(id);
//
// - An engine object that is a listener's receiver or owner guards it: while the object may
//   not run (Object::MayRun: a component disabled, hidden or being destroyed) the listener is
//   skipped, and once the object is gone it is dropped. No send ever reaches a destroyed
//   screen or a zombie back in its pool. Plain receivers must remove themselves before they go.
// - The same pair (receiver, member) may be added twice and is then called twice; removing a
//   pair removes the last one listed; removing what is not listed does nothing.
// - A send walks the list as it stood when the send began: a listener added during the walk
//   is first called by the next send, and one removed during the walk is still called by this
//   one (unless its owner may no longer run). A send started by a listener sees what was added
//   and removed before it began.
// - Sending allocates nothing: no copy of the list is made. Adding a listener with state (a
//   capturing lambda, a std::function) allocates once; members and free functions do not.
// - A listener that throws stops the send and the exception goes to the sender; the list is
//   left as the listener left it.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Id = std::uint32_t;
    using FreeFunction = void (*)(Args...);

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // A member of a receiver. A receiver that is an engine object guards its listener.
    template <class R, class C>
    requires std::is_base_of_v<C, R> Id AddListener(R* receiver, void (C::*member)(Args...)) {
        if (!receiver || !member) return 0;
        return Add(MakeMember<R, C>(receiver, member));
    }
    // A free function (or a lambda that captures nothing).
    Id AddListener(FreeFunction function) {
        if (!function) return 0;
        return Add(MakeFree(function));
    }
    // Anything callable, guarded by `owner` (an engine object; null: by nobody).
    template <class F>
    requires std::invocable<F&, Args...> Id AddListener(const Object* owner, F&& callable) {
        Entry e = MakeCallable(std::forward<F>(callable));
        if (owner) e.owner = owner->handle();
        return Add(std::move(e));
    }
    template <class F>
    requires(std::invocable<F&, Args...> && !std::is_convertible_v<F, FreeFunction>) Id
        AddListener(F&& callable) {
        return Add(MakeCallable(std::forward<F>(callable)));
    }

    template <class R, class C>
    requires std::is_base_of_v<C, R>
    void RemoveListener(R* receiver, void (C::*member)(Args...)) {
        if (receiver && member) RemoveLast(MakeMember<R, C>(receiver, member));
    }
    void RemoveListener(FreeFunction function) {
        if (function) RemoveLast(MakeFree(function));
    }
    void RemoveListener(Id id) {
        for (Entry& e : entries_) {
            if (e.id == id && e.removedAt == 0) MarkRemoved(e);
        }
        CompactIfIdle();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) {
            if (e.removedAt == 0) MarkRemoved(e);
        }
        CompactIfIdle();
    }

    // Listeners still listed whose guard, if any, is alive.
    [[nodiscard]] std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const Entry& e) { return e.Listed(); }));
    }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        const std::uint64_t send = ++sends_;
        const std::size_t listed = entries_.size();
        Walk walk(*this);
        for (std::size_t i = 0; i < listed; ++i) {
            Entry& e = entries_[i];
            if (e.removedAt != 0 && e.removedAt < send) continue;
            if (!e.owner.IsNull()) {
                const Object* owner = Object::Resolve(e.owner);
                if (!owner) {
                    if (e.removedAt == 0) e.removedAt = sends_;  // gone: dropped
                    continue;
                }
                if (!owner->MayRun()) continue;
            }
            // A listener may add others and so move the list: each call reads what it needs
            // from the entry before the listener runs, and the entry is not read again.
            e.target.call(e.target, args...);
        }
    }

private:
    // The identity of a member or free function: the class it belongs to and its bits.
    struct FunctionKey {
        const std::type_info* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bits{};

        bool operator==(const FunctionKey& other) const {
            return owner && other.owner && *owner == *other.owner && bits == other.bits;
        }
    };

    struct Target;
    using Call = void (*)(const Target&, Args...);
    struct Target {
        Call call = nullptr;
        void* receiver = nullptr;
        FunctionKey function;
        std::function<void(Args...)>* callable = nullptr;  // owned by the entry
    };

    struct Entry {
        Id id = 0;
        ObjectHandle owner;  // the guard: null when no engine object guards it
        Target target;
        std::unique_ptr<std::function<void(Args...)>> callable;  // kept still for calls
        std::uint64_t removedAt = 0;  // 0 while listed, else the send count at removal

        [[nodiscard]] bool Listed() const {
            return removedAt == 0 && (owner.IsNull() || Object::Resolve(owner));
        }
        [[nodiscard]] bool SamePair(const Entry& other) const {
            return target.receiver == other.target.receiver &&
                   target.function == other.target.function && owner == other.owner;
        }
    };

    // Counts the sends walking the list; the list is compacted only when none is.
    class Walk {
    public:
        explicit Walk(Signal& signal) : signal_(signal) { ++signal_.walking_; }
        ~Walk() {
            if (--signal_.walking_ == 0) signal_.Compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Signal& signal_;
    };

    template <class Pointer>
    static FunctionKey KeyOf(const std::type_info& owner, Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(FunctionKey::bits), "function too large");
        FunctionKey key;
        key.owner = &owner;
        std::memcpy(key.bits.data(), &pointer, sizeof(Pointer));
        return key;
    }

    template <class R, class C>
    static Entry MakeMember(R* receiver, void (C::*member)(Args...)) {
        using Member = void (C::*)(Args...);
        Entry e;
        C* target = receiver;
        e.target.receiver = target;
        if constexpr (std::is_base_of_v<Object, R>) e.owner = receiver->handle();
        e.target.function = KeyOf(typeid(C), member);
        e.target.call = [](const Target& t, Args... args) {
            Member m;
            std::memcpy(&m, t.function.bits.data(), sizeof m);
            (static_cast<C*>(t.receiver)->*m)(args...);
        };
        return e;
    }

    static Entry MakeFree(FreeFunction function) {
        Entry e;
        e.target.function = KeyOf(typeid(void), function);
        e.target.call = [](const Target& t, Args... args) {
            FreeFunction f;
            std::memcpy(&f, t.function.bits.data(), sizeof f);
            f(args...);
        };
        return e;
    }

    template <class F>
    static Entry MakeCallable(F&& callable) {
        Entry e;
        e.callable = std::make_unique<std::function<void(Args...)>>(std::forward<F>(callable));
        e.target.callable = e.callable.get();
        e.target.call = [](const Target& t, Args... args) { (*t.callable)(args...); };
        return e;
    }

    Id Add(Entry e) {
        e.id = ++lastId_;
        entries_.push_back(std::move(e));
        return lastId_;
    }

    void RemoveLast(const Entry& pair) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->removedAt == 0 && it->SamePair(pair)) {
                MarkRemoved(*it);
                break;
            }
        }
        CompactIfIdle();
    }

    void MarkRemoved(Entry& e) const { e.removedAt = sends_ == 0 ? 1 : sends_; }
    void CompactIfIdle() {
        if (walking_ == 0) Compact();
    }
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.Listed(); });
    }

    std::vector<Entry> entries_;
    std::uint64_t sends_ = 0;
    Id lastId_ = 0;
    int walking_ = 0;
};

}  // namespace engine

#pragma once
// Ref<T>: a weak handle to a scene object or component. It tests false once its target
// is destroyed, so a cached enemy or manager never points into freed memory.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine Object");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: lets `Ref<T> r = nullptr;` read naturally
    Ref(T* target) : handle_(target ? target->handle() : ObjectHandle{}) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    [[nodiscard]] T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    [[nodiscard]] ObjectHandle handle() const { return handle_; }
    void Reset() { handle_ = {}; }
    bool operator==(const Ref& other) const { return handle_ == other.handle_; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    ObjectHandle handle_;
};

}  // namespace engine

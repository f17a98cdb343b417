#pragma once
// Base of everything that lives in the scene: it has a name and a versioned handle
// through which Ref<T> finds it while it lives and finds nothing once it is gone.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Index into the object table plus the generation that was current when the object
// took the slot. A destroyed object bumps the generation, so old handles stop matching.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    [[nodiscard]] bool IsNull() const { return generation == 0; }
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] ObjectHandle handle() const { return handle_; }
    // Whether the engine may call into it now. Listeners ask it before each call: a
    // component answers from its lifecycle, an object from its active and destroyed state.
    [[nodiscard]] virtual bool MayRun() const { return true; }

    // The live object a handle names, or nullptr once it has been destroyed.
    [[nodiscard]] static Object* Resolve(ObjectHandle handle);
    // How many objects are alive (tests use it to find leaks).
    [[nodiscard]] static std::size_t LiveCount();

protected:
    explicit Object(std::string name);

private:
    std::string name_;
    ObjectHandle handle_;
};

}  // namespace engine

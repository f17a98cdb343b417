/*
 * Maps handles back to live objects. The Object constructor takes a slot and the destructor
 * releases it, raising the slot's generation, which Resolve compares before it returns a pointer.
 * Slots are reused and the table never shrinks, so its size follows the largest number of objects
 * alive at once.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

// The slot table behind every handle. Only the frame-loop thread touches it.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;

    ObjectHandle Add(Object* object) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = object;
        ++live;
        return {index, slots[index].generation};
    }

    void Remove(ObjectHandle handle) {
        Slot& slot = slots[handle.index];
        assert(slot.generation == handle.generation && "object removed twice");
        slot.object = nullptr;
        // Skip 0 on wrap-around: it is the null generation.
        if (++slot.generation == 0) slot.generation = 1;
        freeSlots.push_back(handle.index);
        --live;
    }

    Object* Find(ObjectHandle handle) const {
        if (handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        // If slot 3 was given out at generation 1, then freed and reused, it now holds generation
        // 2. The old handle {3, 1} gives nullptr and not the new occupant.
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
};

ObjectTable& Table() {
    // Built on first use, so an Object constructed during static initialisation finds it ready.
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), handle_(Table().Add(this)) {}

Object::~Object() {
    Table().Remove(handle_);
}

Object* Object::Resolve(ObjectHandle handle) {
    return handle.IsNull() ? nullptr : Table().Find(handle);
}

std::size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine

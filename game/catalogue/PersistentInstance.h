#pragma once
// The managers that live for the whole run: the first one made becomes Instance and is kept
// across scene loads; a later one (a scene that brings its own) destroys its own object.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace game {

// False when `self` is a later copy (its object is then on its way out).
template <class Manager>
bool TakePersistentInstance(engine::Ref<Manager>& instance, Manager& self) {
    if (instance && instance.Get() != &self) {
        engine::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    engine::DontDestroyOnLoad(&self.gameObject());
    return true;
}

}  // namespace game

/*
 * SceneManager is a static front that passes each call to the current engine's SceneRegistry, so
 * an engine must exist before scenes are registered. The registry only records a requested change;
 * whoever calls TakePending and Find carries it out.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    Engine::Current().scenes().Register(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) {
    return Engine::Current().scenes().Has(name);
}

std::vector<std::string> SceneManager::Names() {
    return Engine::Current().scenes().Names();
}

bool SceneManager::LoadScene(std::string_view name) {
    return Engine::Current().scenes().Request(name);
}

const std::string& SceneManager::ActiveSceneName() {
    return Engine::Current().scenes().active();
}

void SceneRegistry::Register(std::string name, SceneManager::Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::Has(std::string_view name) const {
    return builders_.contains(name);
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    // The map is sorted, so names come out in that order and not in the order of registration.
    for (const auto& [name, builder] : builders_)
        names.push_back(name);
    return names;
}

bool SceneRegistry::Request(std::string_view name) {
    if (!Has(name)) {
        Log::Error("no scene is called ", Quoted(name));
        return false;
    }
    // A later request before the change is taken replaces this one, while a request for an unknown
    // name leaves it in place.
    pending_ = std::string(name);
    return true;
}

std::optional<std::string> SceneRegistry::TakePending() {
    std::optional<std::string> name = std::move(pending_);
    // A moved-from optional still holds a value, so without the reset HasPending would stay true.
    pending_.reset();
    return name;
}

const SceneManager::Builder* SceneRegistry::Find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine

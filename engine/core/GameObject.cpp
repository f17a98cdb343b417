/*
 * Activation, attachment and parent changes go to the world the object was built with, while the
 * static Find looks in the current engine's world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : Object(std::move(name)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    world_.SetActive(*this, active);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    return world_.Attach(*this, std::move(component));
}

// With no current engine the result is nullptr, the same as for an unknown name.
GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->world().Find(name) : nullptr;
}

void GameObject::OnParentChanged() {
    world_.RefreshHierarchy(*this);
}

}  // namespace engine

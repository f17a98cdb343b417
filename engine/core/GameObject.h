#pragma once
// A scene object: a name, a tag, an active flag, a transform and its components.
// Objects are made and destroyed through the world (CreateGameObject, Instantiate,
// Destroy); a raw GameObject* is good for the length of a call, a Ref<GameObject> for longer.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    void SetActive(bool active);
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    // False when this object or any ancestor is inactive.
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    [[nodiscard]] bool IsPersistent() const { return persistent_; }
    // A pool's object: showing it is taking it, hiding it is returning it (World.h).
    [[nodiscard]] bool IsPooled() const { return pooled_; }
    void SetPooled(bool pooled) { pooled_ = pooled; }
    // Destroy was called; the object goes at the end of the frame and gets no more updates.
    [[nodiscard]] bool IsBeingDestroyed() const { return destroyQueued_; }
    // Active in the hierarchy and not being destroyed.
    [[nodiscard]] bool MayRun() const override { return activeInHierarchy_ && !destroyQueued_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    [[nodiscard]] std::span<const std::unique_ptr<Component>> components() const {
        return components_;
    }

    // The first active object with this name in the loaded scenes, or nullptr.
    [[nodiscard]] static GameObject* Find(std::string_view name);

    // Called by Transform when the parent changes: active state and persistence follow it.
    void OnParentChanged();

private:
    friend class World;
    friend class Component;
    GameObject(World& world, std::string name);
    Component& Attach(std::unique_ptr<Component> component);

    World& world_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    std::size_t worldIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool pooled_ = false;
    bool destroyQueued_ = false;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : transform_.children()) {
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const Transform* child : transform_.children()) {
        child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
}

}  // namespace engine

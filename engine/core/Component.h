#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in this order:
//   Awake -> OnEnable -> Start (once, before the first Update) -> Update / LateUpdate each
//   frame -> OnDisable -> OnDestroy.
// A component also owns its routines (coroutines) and its timers invoked by name; both end
// when the component is disabled or destroyed, so a hidden pooled object never wakes up.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component();
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Awake has run, the component is enabled and its object is active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const { return live_; }

    // Routines. A routine runs at once up to its first wait; the handle can stop it or be
    // awaited by another routine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timers in game time, named so that they can be cancelled or asked about.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;
    [[nodiscard]] bool IsInvoking() const;

    // Hooks. They are public so that tools and tests can name them; only the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

private:
    friend class World;
    friend class RoutineScheduler;

    GameObject* owner_ = nullptr;
    std::vector<RoutineTask*> routines_;  // running routines this component owns
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;   // OnDestroy has run
    bool wantsUpdate_ = true;  // cleared when the base Update turns out not overridden
    bool wantsLateUpdate_ = true;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    std::size_t lateUpdateSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine

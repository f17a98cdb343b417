#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in this order:
//   Awake -> OnEnable -> Start (once, before the first Update) -> Update / LateUpdate each
//   frame -> OnDisable -> OnDestroy.
// A component also owns its routines (coroutines) and its timers invoked by name; both end
// when the component is disabled or destroyed, so a hidden pooled object never wakes up.
//
// Its life is one `Stage` plus whether Destroy was called on it or its object. Every
// question of the kind "may this still run?" is answered by `MayRun()`: Start, Update,
// LateUpdate, a routine resuming, a timer firing, a trigger, a button's click and an event's
// listener all ask it, so a component that was destroyed, disabled or hidden, in whatever
// way, hears nothing from any of them from that moment on.
//
// Pools: a pool's object is taken when it is shown and returned when it is hidden (World.h);
// `OnTakenFromPool` comes after its OnEnable, `OnReturnedToPool` before its OnDisable.

#include <cstdint>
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
    // Where the component is in its life. It moves forward, and between Awake and Enabled as
    // it or its object is switched off and on.
    enum class Stage : std::uint8_t {
        Attached,   // on its object; Awake has not run (the object has not been active yet)
        Awake,      // Awake ran; not enabled now (switched off, or its object is inactive)
        Enabled,    // OnEnable ran and OnDisable has not
        Destroyed,  // OnDestroy ran, or it never woke and is being freed
    };

    Component();
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    [[nodiscard]] Stage stage() const { return stage_; }
    // OnEnable ran and OnDisable has not: enabled, awake, and its object active.
    [[nodiscard]] bool isActiveAndEnabled() const { return stage_ == Stage::Enabled; }
    // Destroy was called on it or on its object; it goes at the end of the frame.
    [[nodiscard]] bool IsBeingDestroyed() const { return ending_; }
    // The one gate: enabled and not being destroyed. Nothing of a component runs otherwise.
    [[nodiscard]] bool MayRun() const final { return stage_ == Stage::Enabled && !ending_; }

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
    virtual void OnTakenFromPool() {}
    virtual void OnReturnedToPool() {}

private:
    friend class World;
    friend class UpdateList;
    friend class RoutineScheduler;
    friend class InvokeScheduler;

    GameObject* owner_ = nullptr;
    std::vector<RoutineTask*> routines_;  // running routines this component owns
    std::uint32_t invokes_ = 0;           // pending timers, so most components skip the search
    Stage stage_ = Stage::Attached;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    bool ending_ = false;      // Destroy was called on it or on its object
    bool wantsUpdate_ = true;  // cleared when the base Update turns out not overridden
    bool wantsLateUpdate_ = true;
    bool inUpdates_ = false;  // a member of the world's Update list (UpdateList)
    bool inLateUpdates_ = false;
    std::uint64_t creation_ = 0;  // the world's count of components when it was attached
};

}  // namespace engine

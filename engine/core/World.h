#pragma once
// The world owns every scene object and runs their lifecycle: creation batches, activation
// cascades, the Start / Update / LateUpdate passes, and the deferred destroys.
//
// The object lists are never changed while they are walked: objects made during a pass
// join the next one, and destroys wait for the flush at the end of the frame.
//
// Components come to life on one path (WakeAndEnable: Awake for all, then OnEnable for
// all) and ask one gate before anything of theirs runs (Component::MayRun).
//
// Pools. The battle reuses objects instead of making and destroying them:
//   GameObject& bullet = InstantiatePooled(prefab, {100, 100});  // hidden; nothing wakes yet
//   bullet.transform().SetPosition(muzzle);
//   bullet.SetActive(true);    // taken: Awake the first time, OnEnable, then OnTakenFromPool
//   ...
//   bullet.SetActive(false);   // returned: OnReturnedToPool, then OnDisable
// Hiding a pooled object stops its routines and cancels its timers, and showing it again
// starts it clean: nothing it was waiting for before it was hidden ever runs. Start runs
// once in an object's life, not once per reuse. An object made some other way joins a
// pool with SetPooled(true).

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/UpdateList.h"

namespace engine {

class InvokeScheduler;
class RoutineScheduler;

class World {
public:
    World(RoutineScheduler& routines, InvokeScheduler& invokes);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Vec3 position, float rotation,
                            Transform* parent = nullptr);
    // A hidden copy that belongs to a pool: it wakes when it is first shown.
    GameObject& InstantiatePooled(const Prefab& prefab, Vec3 position, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }
    // The entries the Update and LateUpdate passes step through: what can run, and the
    // holes of what stopped this frame.
    [[nodiscard]] std::size_t UpdateEntries() const { return updates_.entries(); }
    [[nodiscard]] std::size_t LateUpdateEntries() const { return lateUpdates_.entries(); }

    // While a construction batch is open (an Instantiate, a scene build), new components
    // wait; when the outermost batch closes, every waiting component of an active object
    // gets Awake, then every one of them gets OnEnable.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // Frame passes, in the order the engine runs them.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();
    // Destroys every object that is not persistent (a scene change) and flushes at once.
    void UnloadScene();
    // Destroys everything, persistent objects too (shutdown).
    void Clear();

    [[nodiscard]] RoutineScheduler& routines() { return routines_; }
    [[nodiscard]] InvokeScheduler& invokes() { return invokes_; }

    // Used by GameObject and Component.
    Component& Attach(GameObject& owner, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void RefreshHierarchy(GameObject& object);

private:
    class ScratchLease;

    template <class Group>
    void WakeAndEnable(const Group& group);
    template <class Group, class Visit>
    static void ForEachComponent(const Group& group, Visit&& visit);
    void Enable(Component& c);
    void Disable(Component& c);
    // Into the Update and LateUpdate lists once it has started and may run, out of them.
    void Enrol(Component& c);
    void Unenrol(Component& c);
    void QueueStart(Component& c);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void CascadeActive(GameObject& object);
    void TellPools(const std::vector<GameObject*>& changed, bool taken);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void TearDown(Component& c);
    void Unlist(Component& c);
    void Compact();
    void RunPass(UpdateList& list, const char* hookName, void (Component::*hook)(),
                 bool Component::*wants);
    template <class Hook>
    void CallHook(Component& c, const char* hookName, Hook&& hook);

    RoutineScheduler& routines_;
    InvokeScheduler& invokes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    UpdateList updates_{&Component::inUpdates_};
    UpdateList lateUpdates_{&Component::inLateUpdates_};
    std::uint64_t attached_ = 0;  // components attached so far: their creation order
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> startBatch_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::deque<std::vector<GameObject*>> scratch_;  // reusable buffers for cascades
    std::size_t scratchInUse_ = 0;
    int constructionDepth_ = 0;
};

// The calls game code makes, on the current engine's world.
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Vec3 position = {}, float rotation = 0.0f,
                        Transform* parent = nullptr);
GameObject& InstantiatePooled(const Prefab& prefab, Vec3 position = {},
                              Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

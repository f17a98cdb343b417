#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

namespace {

// The questions asked on the way to life; the gate itself is Component::MayRun.
bool NeedsAwake(const Component& c) {
    return c.stage() == Component::Stage::Attached && !c.IsBeingDestroyed() &&
           c.gameObject().activeInHierarchy();
}

bool NeedsEnable(const Component& c) {
    return c.stage() == Component::Stage::Awake && c.enabled() && !c.IsBeingDestroyed() &&
           c.gameObject().activeInHierarchy();
}

}  // namespace

// Borrows one of the world's reusable object buffers for the length of a cascade, so that
// activating a pooled object does not allocate. Cascades nest (a hook activates another
// object), hence a stack of buffers in a deque that never moves them.
class World::ScratchLease {
public:
    explicit ScratchLease(World& world) : world_(world) {
        if (world_.scratchInUse_ == world_.scratch_.size()) world_.scratch_.emplace_back();
        buffer_ = &world_.scratch_[world_.scratchInUse_++];
    }
    ~ScratchLease() {
        buffer_->clear();
        --world_.scratchInUse_;
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    std::vector<GameObject*>& get() { return *buffer_; }

private:
    World& world_;
    std::vector<GameObject*>* buffer_;
};

World::World(RoutineScheduler& routines, InvokeScheduler& invokes)
    : routines_(routines), invokes_(invokes) {}

World::~World() {
    Clear();
}

template <class Hook>
void World::CallHook(Component& c, const char* hookName, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(c.gameObject().name(), ": ", hookName, " failed: ", e.what());
    } catch (...) {
        Log::Error(c.gameObject().name(), ": ", hookName, " failed with an unknown error");
    }
}

// ---- creation -------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    ref.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent) ref.transform_.SetParent(parent, false);
    return ref;
}

GameObject& World::Instantiate(const Prefab& prefab, Vec3 position, float rotation,
                               Transform* parent) {
    BeginConstruction();
    GameObject& object = CreateObject(prefab.name, parent);
    if (prefab.build) {
        try {
            prefab.build(object);
        } catch (const std::exception& e) {
            Log::Error(prefab.name, ": building the prefab failed: ", e.what());
        }
    }
    object.transform_.SetPosition(position);
    object.transform_.SetRotation(rotation);
    EndConstruction();
    return object;
}

GameObject& World::InstantiatePooled(const Prefab& prefab, Vec3 position, Transform* parent) {
    BeginConstruction();
    GameObject& object = Instantiate(prefab, position, 0.0f, parent);
    // Hidden before the batch closes, so nothing of it wakes until it is first taken.
    object.SetActive(false);
    object.pooled_ = true;
    EndConstruction();
    return object;
}

Component& World::Attach(GameObject& owner, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = &owner;
    c.ending_ = owner.destroyQueued_;
    c.SetName(owner.name());
    owner.components_.push_back(std::move(component));
    c.creation_ = attached_++;

    if (constructionDepth_ > 0) {
        pendingAwake_.emplace_back(&c);
    } else {
        Component* one[] = {&c};
        WakeAndEnable(one);
    }
    return c;
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Hooks may open batches of their own, so the batch moves out before it runs.
    std::vector<Ref<Component>> batch;
    batch.swap(pendingAwake_);
    WakeAndEnable(batch);
}

// The one way components come to life: every one that needs it wakes, then every one that
// needs it is enabled, so that a prefab's parts all exist when the first OnEnable runs.
// `group` is a list of components (by pointer or Ref) or of objects, whose components count.
template <class Group>
void World::WakeAndEnable(const Group& group) {
    ForEachComponent(group, [this](Component& c) {
        if (!NeedsAwake(c)) return;
        c.stage_ = Component::Stage::Awake;
        CallHook(c, "Awake", [&] { c.Awake(); });
    });
    ForEachComponent(group, [this](Component& c) {
        if (NeedsEnable(c)) Enable(c);
    });
}

// Visits by index: a hook may add components to an object while it is visited.
template <class Group, class Visit>
void World::ForEachComponent(const Group& group, Visit&& visit) {
    for (const auto& member : group) {
        using Member = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<Member, GameObject*>) {
            for (std::size_t k = 0; k < member->components_.size(); ++k)
                visit(*member->components_[k]);
        } else if constexpr (std::is_same_v<Member, Component*>) {
            visit(*member);
        } else if constexpr (std::is_same_v<Member, Ref<GameObject>>) {
            if (GameObject* o = member.Get()) {
                for (std::size_t k = 0; k < o->components_.size(); ++k)
                    visit(*o->components_[k]);
            }
        } else if (Component* c = member.Get()) {
            visit(*c);
        }
    }
}

void World::Enable(Component& c) {
    c.stage_ = Component::Stage::Enabled;
    CallHook(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.MayRun()) return;
    if (c.started_) {
        Enrol(c);
    } else {
        QueueStart(c);
    }
}

void World::Disable(Component& c) {
    c.stage_ = Component::Stage::Awake;
    Unenrol(c);
    CallHook(c, "OnDisable", [&] { c.OnDisable(); });
    // Whatever the component was waiting for dies with it.
    routines_.StopAll(c);
    invokes_.CancelAll(c);
}

void World::Enrol(Component& c) {
    if (c.wantsUpdate_) updates_.Join(c);
    if (c.wantsLateUpdate_) lateUpdates_.Join(c);
}

void World::Unenrol(Component& c) {
    updates_.Leave(c);
    lateUpdates_.Leave(c);
}

void World::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
}

// ---- activation -----------------------------------------------------------------------

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    CascadeActive(object);
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (enabled && NeedsEnable(c)) {
        Enable(c);
    } else if (!enabled && c.isActiveAndEnabled()) {
        Disable(c);
    }
}

void World::RefreshHierarchy(GameObject& object) {
    if (Transform* parent = object.transform_.parent()) {
        bool persistent = parent->gameObject().persistent_;
        if (object.persistent_ != persistent) {
            ScratchLease lease(*this);
            CollectSubtree(object, lease.get());
            for (GameObject* o : lease.get())
                o->persistent_ = persistent;
        }
    }
    CascadeActive(object);
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    std::size_t first = out.size();
    out.push_back(&root);
    for (std::size_t i = first; i < out.size(); ++i) {
        for (Transform* child : out[i]->transform_.children())
            out.push_back(&child->gameObject());
    }
}

void World::CascadeActive(GameObject& object) {
    const Transform* parent = object.transform_.parent();
    bool nowActive = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (nowActive == object.activeInHierarchy_) return;

    // Every object under this one whose own flag is on flips with it; an inactive child
    // and its subtree stay inactive either way.
    ScratchLease lease(*this);
    std::vector<GameObject*>& changed = lease.get();
    changed.push_back(&object);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        for (Transform* child : changed[i]->transform_.children()) {
            if (child->gameObject().activeSelf_) changed.push_back(&child->gameObject());
        }
    }
    for (GameObject* o : changed)
        o->activeInHierarchy_ = nowActive;

    if (!nowActive) {
        TellPools(changed, false);
        ForEachComponent(changed, [this](Component& c) {
            // A hook earlier in the cascade may have switched the object on again.
            if (c.isActiveAndEnabled() && !c.owner_->activeInHierarchy_) Disable(c);
        });
    } else if (constructionDepth_ > 0) {
        // Inside a batch the components wake together when it closes.
        ForEachComponent(changed, [this](Component& c) { pendingAwake_.emplace_back(&c); });
    } else {
        WakeAndEnable(changed);
        TellPools(changed, true);
    }
}

// A pooled object that flipped tells every component of itself and of its children that
// flipped with it: taken once they are enabled, returned while they still are. A pool's
// object inside another pool's is told by its own flips only.
void World::TellPools(const std::vector<GameObject*>& changed, bool taken) {
    GameObject* top = changed.front();
    const Transform* outside = top->transform_.parent();
    for (GameObject* pooled : changed) {
        if (!pooled->pooled_) continue;
        bool nested = false;
        for (const Transform* t = pooled->transform_.parent(); t != outside; t = t->parent())
            nested = nested || t->gameObject().pooled_;
        if (nested) continue;
        ScratchLease lease(*this);
        std::vector<GameObject*>& part = lease.get();
        part.push_back(pooled);
        for (std::size_t i = 0; i < part.size(); ++i) {
            for (Transform* child : part[i]->transform_.children()) {
                if (child->gameObject().activeSelf_) part.push_back(&child->gameObject());
            }
        }
        ForEachComponent(part, [&](Component& c) {
            if (!c.MayRun()) return;
            if (taken) {
                CallHook(c, "OnTakenFromPool", [&] { c.OnTakenFromPool(); });
            } else {
                CallHook(c, "OnReturnedToPool", [&] { c.OnReturnedToPool(); });
            }
        });
    }
}

// ---- frame passes ---------------------------------------------------------------------

void World::RunStarts() {
    startBatch_.swap(pendingStart_);
    for (const Ref<Component>& ref : startBatch_) {
        Component* c = ref.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (!c->MayRun() || c->started_) continue;
        c->started_ = true;
        CallHook(*c, "Start", [&] { c->Start(); });
        if (c->MayRun()) Enrol(*c);
    }
    startBatch_.clear();
}

void World::RunUpdates() {
    RunPass(updates_, "Update", &Component::Update, &Component::wantsUpdate_);
}

void World::RunLateUpdates() {
    RunPass(lateUpdates_, "LateUpdate", &Component::LateUpdate, &Component::wantsLateUpdate_);
}

void World::RunPass(UpdateList& list, const char* hookName, void (Component::*hook)(),
                    bool Component::*wants) {
    list.Walk([&](Component& c) {
        if (!c.started_ || !c.MayRun()) return;  // being destroyed: it goes at the frame's end
        CallHook(c, hookName, [&] { (c.*hook)(); });
        if (!(c.*wants)) list.Leave(c);
    });
}

// ---- destruction ----------------------------------------------------------------------

void World::Destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    ScratchLease lease(*this);
    CollectSubtree(object, lease.get());
    for (GameObject* o : lease.get())
        o->destroyQueued_ = true;
    ForEachComponent(lease.get(), [](Component& c) { c.ending_ = true; });
    destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.ending_) return;  // on its own, or with its object
    component.ending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    ScratchLease lease(*this);
    CollectSubtree(object.transform_.root().gameObject(), lease.get());
    for (GameObject* o : lease.get())
        o->persistent_ = true;
}

void World::FlushDestroys() {
    // Teardown hooks may destroy more, so flush until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.Get()) DestroyNow(*o);
        }
    }
    Compact();
}

void World::DestroyComponentNow(Component& c) {
    TearDown(c);
    Unlist(c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// OnDisable if it is enabled, then OnDestroy if it ever woke.
void World::TearDown(Component& c) {
    if (c.isActiveAndEnabled()) Disable(c);
    if (c.stage_ == Component::Stage::Destroyed) return;
    bool woke = c.stage_ != Component::Stage::Attached;
    c.stage_ = Component::Stage::Destroyed;
    if (woke) CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());

    for (GameObject* o : subtree)
        o->activeInHierarchy_ = false;
    // Every part is disabled before any is destroyed, as when the object is hidden first.
    ForEachComponent(refs, [this](Component& c) {
        if (c.isActiveAndEnabled()) Disable(c);
    });
    ForEachComponent(refs, [this](Component& c) { TearDown(c); });
    // Children before parents, each cut loose from whatever parent it has by now (a hook
    // may have moved it), so no transform keeps a pointer to a freed one.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        for (const auto& c : o->components_)
            Unlist(*c);
        Transform& t = o->transform_;
        t.DetachFromParent();
        for (Transform* child : t.children_)
            child->parent_ = nullptr;
        t.children_.clear();
        std::size_t index = o->worldIndex_;
        if (index + 1 != objects_.size()) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();
    }
}

void World::Unlist(Component& c) {
    Unenrol(c);
    routines_.StopAll(c);
    invokes_.CancelAll(c);
}

void World::Compact() {
    updates_.Compact();
    lateUpdates_.Compact();
}

void World::UnloadScene() {
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : objects_) {
        if (!o->persistent_ && !o->transform_.parent()) roots.emplace_back(o.get());
    }
    for (const Ref<GameObject>& ref : roots) {
        if (GameObject* o = ref.Get()) Destroy(*o);
    }
    FlushDestroys();
}

void World::Clear() {
    // Teardown hooks may make objects; a few rounds catch them, then the rest simply goes.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& o : objects_) {
            if (!o->transform_.parent()) roots.emplace_back(o.get());
        }
        for (const Ref<GameObject>& ref : roots) {
            if (GameObject* o = ref.Get()) Destroy(*o);
        }
        FlushDestroys();
    }
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy_ && !o->destroyQueued_ && o->name() == name) return o.get();
    }
    return nullptr;
}

// ---- the calls game code makes --------------------------------------------------------

GameObject& CreateGameObject(std::string name, Transform* parent) {
    return Engine::Current().world().CreateObject(std::move(name), parent);
}

GameObject& Instantiate(const Prefab& prefab, Vec3 position, float rotation, Transform* parent) {
    return Engine::Current().world().Instantiate(prefab, position, rotation, parent);
}

GameObject& InstantiatePooled(const Prefab& prefab, Vec3 position, Transform* parent) {
    return Engine::Current().world().InstantiatePooled(prefab, position, parent);
}

void Destroy(GameObject* object) {
    if (object) Engine::Current().world().Destroy(*object);
}

void Destroy(Component* component) {
    if (component) Engine::Current().world().Destroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().world().DontDestroyOnLoad(*object);
}

}  // namespace engine

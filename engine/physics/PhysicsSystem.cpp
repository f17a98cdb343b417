/*
 * Keeps the roster of enabled colliders, finds the pairs that start to overlap and answers ray and
 * point queries. A pass runs Gather, which takes a snapshot of the shapes, then Sweep, which fills
 * found_ with sorted pairs; Physics compares these with the pairs of the pass before and tells
 * both objects of each new one. Queries do not use the snapshot: they compute each shape from
 * where its object stands at the call.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

PhysicsSystem* PhysicsSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::Enrol(Collider2D& collider) {
    // A collider that joins again gets a new number, so its pairs get new keys and count as new in
    // the next pass.
    collider.arrival_ = ++nextArrival_;
    colliders_.Add(collider);
}

// Each shape is computed once here, so all tests of the sweep see the same positions.
void PhysicsSystem::Gather() {
    entries_.clear();
    for (Collider2D* c : colliders_.members()) {
        entries_.push_back({c, c->WorldShape(), c->arrival(), c->isTrigger()});
    }
}

void PhysicsSystem::Sweep() {
    order_.resize(entries_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        return entries_[a].shape.min.x < entries_[b].shape.min.x;
    });
    active_.clear();
    found_.clear();
    for (std::size_t i : order_) {
        const Entry& e = entries_[i];
        // Later entries start no further left, so a shape that ends at or before this left edge
        // can meet none of them. One spanning 0 to 2 is dropped when an entry starts at 2:
        // touching edges do not overlap.
        std::erase_if(active_,
                      [&](std::size_t j) { return entries_[j].shape.max.x <= e.shape.min.x; });
        for (std::size_t j : active_) {
            const Entry& o = entries_[j];
            if (!e.trigger && !o.trigger) continue;
            // The cheap test of the y bounds spares most distant pairs the exact one.
            if (o.shape.max.y <= e.shape.min.y || e.shape.max.y <= o.shape.min.y) continue;
            if (!Shape2D::Overlap(e.shape, o.shape)) continue;
            // The older arrival goes first, so arrivals 7 and 3 give the key {3, 7} whichever the
            // sweep met first.
            bool first = e.arrival < o.arrival;
            found_.push_back({first ? PairKey{e.arrival, o.arrival} : PairKey{o.arrival, e.arrival},
                              first ? e.collider : o.collider, first ? o.collider : e.collider});
        }
        active_.push_back(i);
    }
    std::sort(found_.begin(), found_.end(),
              [](const Contact& a, const Contact& b) { return a.key < b.key; });
}

void PhysicsSystem::Physics() {
    Gather();
    Sweep();
    previous_.swap(contacts_);
    contacts_.clear();
    entering_.clear();
    // Both lists are sorted: one walk finds the pairs that are new.
    auto old = previous_.begin();
    for (const Contact& c : found_) {
        // Equal keys are neighbours in the sorted list, so comparing with the last one kept is
        // enough to drop repeats.
        if (!contacts_.empty() && contacts_.back() == c.key) continue;
        contacts_.push_back(c.key);
        // If the last pass had {1,2} and {3,5} and this one finds {1,2}, {3,4} and {3,5}, only
        // {3,4} enters.
        while (old != previous_.end() && *old < c.key)
            ++old;
        if (old == previous_.end() || *old != c.key) entering_.push_back(c);
    }
    // Hooks may switch objects off or make new ones; the pass is settled before any runs.
    for (const Contact& c : entering_) {
        // A pair skipped here is already in contacts_, so it is not told later while it stays
        // overlapped under the same key.
        if (!c.a->MayRun() || !c.b->MayRun()) continue;
        Tell(*c.a, *c.b);
        // The first call may have switched either side off, so both are asked again.
        if (!c.a->MayRun() || !c.b->MayRun()) continue;
        Tell(*c.b, *c.a);
    }
}

void PhysicsSystem::Tell(Collider2D& receiver, Collider2D& other) {
    GameObject& object = receiver.gameObject();
    // By index: a hook may add components to its object.
    std::size_t count = object.components().size();
    // The count taken beforehand leaves out components that a hook adds; the second bound covers a
    // list that has become shorter.
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (!c->MayRun()) continue;
        // Caught per component, so one failing hook does not keep the others, or the remaining
        // pairs, from being told.
        try {
            c->OnTriggerEnter2D(other);
        } catch (const std::exception& e) {
            Log::Error(object.name(), ": OnTriggerEnter2D failed: ", e.what());
        } catch (...) {
            Log::Error(object.name(), ": OnTriggerEnter2D failed with an unknown error");
        }
    }
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance) const {
    RaycastHit2D best;
    std::uint64_t bestArrival = 0;
    float length = direction.Length();
    // A direction too short to normalise is treated as none, which also avoids dividing by zero.
    bool point = length < 1e-9f || distance <= 0.0f;
    Vec2 unit = point ? Vec2{} : direction / length;
    for (Collider2D* c : colliders_.members()) {
        Shape2D shape = c->WorldShape();
        std::optional<float> t =
            point ? (shape.Contains(origin) ? std::optional<float>(0.0f) : std::nullopt)
                  : shape.Ray(origin, unit, distance);
        if (!t) continue;
        // At equal distance the older arrival wins, so the result does not depend on the order of
        // the roster.
        bool better =
            !best || *t < best.distance || (*t == best.distance && c->arrival() < bestArrival);
        if (better) {
            // In a point test unit is zero, so the hit point is the origin itself.
            best = {c, origin + unit * *t, *t};
            bestArrival = c->arrival();
        }
    }
    return best;
}

void PhysicsSystem::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out) const {
    out.clear();
    for (Collider2D* c : colliders_.members()) {
        if (c->WorldShape().Contains(point)) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->arrival() < b->arrival(); });
}

}  // namespace engine

#pragma once
// The 2D physics of each frame, after the routines: finds the pairs of colliders that
// overlap, at least one of them a trigger, and calls OnTriggerEnter2D on both objects once
// when a pair starts to overlap. A pair that stays overlapped is quiet; one that separates
// and meets again enters again, and so does one whose collider was switched off and on.
// Candidates come from a sort-and-sweep along x, so a thousand moving colliders stay cheap.
// Colliders do not push each other: there is no collision response.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Roster.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class PhysicsSystem final : public EngineSystem {
public:
    // The physics of the running engine, or nullptr.
    [[nodiscard]] static PhysicsSystem* Current();

    void Enrol(Collider2D& collider);
    void Leave(Collider2D& collider) { colliders_.Remove(collider); }

    void Physics() override;

    // The first collider the ray meets within `distance`; with no direction or a distance
    // of 0 the collider under the point.
    [[nodiscard]] RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance) const;
    // Every collider under the point, oldest arrival first.
    void OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out) const;
    [[nodiscard]] std::size_t colliderCount() const { return colliders_.size(); }
    // Pairs overlapping after the last pass.
    [[nodiscard]] std::size_t contactCount() const { return contacts_.size(); }

private:
    struct Entry {
        Collider2D* collider;
        Shape2D shape;
        std::uint64_t arrival;
        bool trigger;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        PairKey key;
        Collider2D* a;
        Collider2D* b;
    };

    void Gather();
    void Sweep();
    static void Tell(Collider2D& receiver, Collider2D& other);

    Roster<Collider2D> colliders_;
    std::uint64_t nextArrival_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::size_t> order_;
    std::vector<std::size_t> active_;
    std::vector<Contact> found_;
    std::vector<PairKey> contacts_;  // sorted: the pairs overlapping after the last pass
    std::vector<PairKey> previous_;
    std::vector<Contact> entering_;
};

}  // namespace engine

/*
 * Passes queries on to the running engine's PhysicsSystem; without one they find nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    PhysicsSystem* physics = PhysicsSystem::Current();
    return physics ? physics->Raycast(origin, direction, distance) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    // The default direction and distance make this a point test: every hit has distance 0, so the
    // oldest arrival wins.
    return Raycast(point).collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    std::vector<Collider2D*> hits;
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->OverlapPointAll(point, hits);
    return hits;
}

}  // namespace engine

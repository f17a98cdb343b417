/*
 * Ties a collider's enabling and disabling to its place in the PhysicsSystem roster, which the
 * overlap pass and the queries walk.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

const std::string& Collider2D::tag() const {
    return gameObject().tag();
}

void Collider2D::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Enrol(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Leave(*this);
}

}  // namespace engine

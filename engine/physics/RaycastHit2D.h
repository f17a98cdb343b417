#pragma once
// What a ray cast found: the collider (good for the length of the call), the point and the
// distance along the ray. It tests false when nothing was hit.

#include <string>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float distance = 0.0f;

    [[nodiscard]] explicit operator bool() const { return collider != nullptr; }
    // The hit collider's tag; empty when nothing was hit.
    [[nodiscard]] const std::string& tag() const {
        static const std::string none;
        return collider ? collider->tag() : none;
    }
};

}  // namespace engine

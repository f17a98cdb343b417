#pragma once
// A circle around the object's position (plus the offset); it grows with the larger of the
// object's two scales.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    [[nodiscard]] Shape2D WorldShape() const override;

private:
    float radius_;
};

}  // namespace engine

#pragma once
// A rectangle around the object's position (plus the offset), turning and scaling with it.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : size_(size) {}

    [[nodiscard]] Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    [[nodiscard]] Shape2D WorldShape() const override;

private:
    Vec2 size_;
};

}  // namespace engine

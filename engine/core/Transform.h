#pragma once
// Position, rotation (degrees about the axis into the screen) and scale of a scene object,
// relative to its parent, plus the ordered list of its children.
//
// z carries drawing depth: the world z is the parent's z plus the local z; rotation and
// scale never touch it.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return owner_; }

    // Local values, relative to the parent.
    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    [[nodiscard]] float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s);

    // World values.
    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] float rotation() const;
    void SetRotation(float worldDegrees);
    [[nodiscard]] Vec2 lossyScale() const;
    void Translate(Vec3 delta) { SetLocalPosition(localPosition_ + delta); }

    // The map from this object's local space to world space (z aside).
    [[nodiscard]] const Affine2& LocalToWorld() const;
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const {
        return LocalToWorld().Inverse().Apply(world);
    }

    // Hierarchy. A child keeps its world placement when `worldPositionStays` is true.
    [[nodiscard]] Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] Transform* GetChild(std::size_t i) const { return children_.at(i); }
    [[nodiscard]] std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    [[nodiscard]] Transform& root();
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    // Moves whenever this transform or an ancestor changed since the world map was last
    // read; renderers compare it to skip recomputing unchanged objects.
    [[nodiscard]] unsigned version() const { return version_; }

private:
    friend class World;  // tears hierarchies down without the re-parenting bookkeeping

    void MarkDirty();
    void DetachFromParent();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    mutable Affine2 world_{};
    mutable float worldZ_ = 0.0f;
    mutable bool dirty_ = true;
    unsigned version_ = 0;
};

}  // namespace engine

/*
 * Keeps a tree of transforms, storing local values and deriving world values on demand. Setters
 * store a local value and mark the subtree dirty; LocalToWorld rebuilds the cached map on the next
 * read, refreshing ancestors first. World setters convert through the parent and end in the local
 * setters. Parent pointers and child lists must change together, since sibling lookups search the
 * parent's list.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec2 s) {
    localScale_ = s;
    MarkDirty();
}

const Affine2& Transform::LocalToWorld() const {
    if (dirty_) {
        Affine2 local = Affine2::Trs(localPosition_.xy(), localRotation_, localScale_);
        if (parent_) {
            world_ = parent_->LocalToWorld() * local;
            // Reading the parent's cached depth directly is valid only because the call above has
            // just refreshed it.
            worldZ_ = parent_->worldZ_ + localPosition_.z;
        } else {
            world_ = local;
            worldZ_ = localPosition_.z;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& m = LocalToWorld();
    return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    Vec3 parentWorld = parent_->position();
    // With an unrotated parent at x = 10 and scale 2, world x = 16 becomes local x = 3.
    Vec2 local = parent_->LocalToWorld().Inverse().Apply(world.xy());
    SetLocalPosition({local, world.z - parentWorld.z});
}

// Angles add up without wrapping: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec2 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    assert((!parent || !parent->IsChildOf(*this)) && "a transform cannot become its own child");
    // Release builds drop the assert, so this check still refuses a cycle, which would make root()
    // loop forever. IsChildOf counts the transform itself, so self-parenting is refused too.
    if (parent && parent->IsChildOf(*this)) return;

    // Must be read before the parent changes. It also leaves the transform clean, so the later
    // MarkDirty reaches the children and raises the version.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();

    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent_) {
            Vec2 ps = parent_->lossyScale();
            // World scale 6 under parent scale 2 gives 3; a zero parent axis gives 0 instead of
            // dividing by zero.
            SetLocalScale(
                {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0});
        } else {
            SetLocalScale(worldScale);
        }
    } else {
        MarkDirty();
    }
    owner_.OnParentChanged();
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
    // Clamped after the removal: moving A to 3 in [A, B, C] clamps to 2 and gives [B, C, A].
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    ++version_;
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::MarkDirty() {
    // A dirty transform's children are dirty already: nobody has read them since.
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    for (Transform* child : children_)
        child->MarkDirty();
}

}  // namespace engine

#include "engine/render/Renderer.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::uint64_t NextDrawSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

namespace {

// An order and a depth as one number that sorts like (order ascending, depth descending).
std::uint64_t OrderThenDepth(int order, float depth) {
    auto orderBits = static_cast<std::uint32_t>(order) ^ 0x80000000u;
    float z = depth == 0.0f ? 0.0f : depth;  // one zero, not two
    std::uint32_t d = 0;
    std::memcpy(&d, &z, sizeof d);
    // Floats sort as unsigned numbers once the negative ones are flipped; then the whole
    // is flipped again so that the larger z comes first.
    d = (d & 0x80000000u) ? ~d : (d | 0x80000000u);
    return (static_cast<std::uint64_t>(orderBits) << 32) | ~d;
}

}  // namespace

Renderer::SortKey Renderer::SortKey::Of(int order, float depth, std::uint64_t unit, int innerOrder,
                                        float innerDepth, std::uint64_t serial) {
    return {OrderThenDepth(order, depth), unit, OrderThenDepth(innerOrder, innerDepth), serial};
}

Renderer::Renderer() : serial_(NextDrawSerial()) {}

Renderer::SortKey Renderer::sortKey() const {
    float z = gameObject().transform().position().z;
    if (SortingGroup* group = group_.Get(); group && group->isActiveAndEnabled()) {
        float groupZ = group->gameObject().transform().position().z;
        return SortKey::Of(group->sortingOrder(), groupZ, group->serial(), sortingOrder_, z,
                           serial_);
    }
    return SortKey::Of(sortingOrder_, z, serial_, 0, 0.0f, serial_);
}

void Renderer::RefreshSortingGroup() {
    group_ = gameObject().GetComponentInParent<SortingGroup>();
}

void Renderer::OnEnable() {
    RefreshSortingGroup();
    if (RenderSystem* system = RenderSystem::Current()) system->Enrol(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Leave(*this);
}

}  // namespace engine

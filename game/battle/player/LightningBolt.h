#pragma once
// The stun gun's lightning: its picture stretched from the muzzle to the aim point, shown for
// a twentieth of a second, in one of two looks that take turns from bolt to bolt.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class LightningBolt : public engine::Component {
public:
    static constexpr float kShowTime = 0.05f;

    using Looks = std::array<std::shared_ptr<const engine::Sprite>, 2>;

    explicit LightningBolt(Looks looks) : looks_(std::move(looks)) {}

    void OnEnable() override;

    void Flash(engine::Vec3 from, engine::Vec3 to);

private:
    void Show();
    void Hide();
    void Stretch(engine::Vec3 from, engine::Vec3 to);

public:
    // Set by its template: the two-point drawing, a picture whose pivot is its left end,
    // stretched to the length.
    engine::Ref<engine::SpriteRenderer> line;

private:
    Looks looks_;
    std::size_t nextLook_ = 0;
};

}  // namespace game

#pragma once
// The stun gun's lightning: its picture stretched from the muzzle to the aim point, shown for
// a twentieth of a second, in one of two looks that take turns from bolt to bolt.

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

    void OnEnable() override;

    void Shot(engine::Vec3 _start, engine::Vec3 _target);
    void ShowThunder();
    void HideThunder();

public:
    // The two-point drawing: a picture whose pivot is its left end, stretched to the length.
    engine::Ref<engine::SpriteRenderer> line_renderer;
    std::shared_ptr<const engine::Sprite> maThunder1;
    std::shared_ptr<const engine::Sprite> maThunder2;
    int iIndexOfMaterial = 1;

private:
    void SetPoints(engine::Vec3 start, engine::Vec3 end);
};

}  // namespace game

#include "game/battle/player/LightningBolt.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

void LightningBolt::OnEnable() {
    if (engine::SpriteRenderer* line = line_renderer.Get()) line->gameObject().SetActive(false);
}

void LightningBolt::Shot(engine::Vec3 _start, engine::Vec3 _target) {
    ShowThunder();
    SetPoints(_start, _target);
    CancelInvoke("HideThunder");
    Invoke("HideThunder", kShowTime, [this] { HideThunder(); });
}

void LightningBolt::ShowThunder() {
    engine::SpriteRenderer* line = line_renderer.Get();
    if (!line) return;
    if (iIndexOfMaterial == 1) {
        line->SetSprite(maThunder1);
        iIndexOfMaterial = 2;
    } else {
        line->SetSprite(maThunder2);
        iIndexOfMaterial = 1;
    }
    line->gameObject().SetActive(true);
}

void LightningBolt::HideThunder() {
    if (engine::SpriteRenderer* line = line_renderer.Get()) line->gameObject().SetActive(false);
}

void LightningBolt::SetPoints(engine::Vec3 start, engine::Vec3 end) {
    engine::SpriteRenderer* line = line_renderer.Get();
    if (!line) return;
    engine::Vec2 d = end.xy() - start.xy();
    float length = d.Length();
    float drawn = line->sprite() ? line->sprite()->LocalBounds().w : 1.0f;
    engine::Transform& t = line->gameObject().transform();
    t.SetPosition(start);
    t.SetRotation(std::atan2(d.y, d.x) * engine::kRadToDeg);
    t.SetLocalScale({drawn > 0.0f ? length / drawn : 1.0f, 1.0f});
}

}  // namespace game

/*
 * Shows a bolt between two points for a moment, then hides it through a delayed call that each new
 * flash restarts.
 */
#include "game/battle/player/LightningBolt.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

void LightningBolt::OnEnable() {
    Hide();
}

void LightningBolt::Flash(engine::Vec3 from, engine::Vec3 to) {
    Show();
    // Must follow Show, which sets the sprite whose width Stretch measures.
    Stretch(from, to);
    // Without this, the hide left over from an earlier flash could cut the new one short.
    CancelInvoke("HideThunder");
    Invoke("HideThunder", kShowTime, [this] { Hide(); });
}

void LightningBolt::Show() {
    engine::SpriteRenderer* picture = line.Get();
    if (!picture) return;
    picture->SetSprite(looks_[nextLook_]);
    nextLook_ = (nextLook_ + 1) % looks_.size();
    picture->gameObject().SetActive(true);
}

void LightningBolt::Hide() {
    if (engine::SpriteRenderer* picture = line.Get()) picture->gameObject().SetActive(false);
}

void LightningBolt::Stretch(engine::Vec3 from, engine::Vec3 to) {
    engine::SpriteRenderer* picture = line.Get();
    if (!picture) return;
    engine::Vec2 d = to.xy() - from.xy();
    float length = d.Length();
    float drawn = picture->sprite() ? picture->sprite()->LocalBounds().w : 1.0f;
    engine::Transform& t = picture->gameObject().transform();
    t.SetPosition(from);
    t.SetRotation(std::atan2(d.y, d.x) * engine::kRadToDeg);
    // A picture 2 units wide over a distance of 6 is scaled by 3; a width of zero falls back to 1
    // instead of dividing.
    t.SetLocalScale({drawn > 0.0f ? length / drawn : 1.0f, 1.0f});
}

}  // namespace game

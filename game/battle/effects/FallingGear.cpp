/*
 * Throws a piece up and sideways from where it was enabled, lets gravity pull it to a ground line
 * below, and fades it by age.
 */
#include "game/battle/effects/FallingGear.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace game {

void FallingGear::OnEnable() {
    age_ = 0.0f;
    start_ = transform().position();
    velocity_ = {motion_.throwSpeed * engine::Random::Range(0.5f, 1.0f), motion_.throwSpeed};
    spin_ = motion_.spin * (engine::Random::value() < 0.5f ? -1.0f : 1.0f);
    transform().SetLocalRotation(0.0f);
    if (engine::SpriteRenderer* item = piece_.Get()) item->SetColor(engine::Color::White());
}

void FallingGear::Update() {
    float dt = engine::Time::deltaTime();
    age_ += dt;
    engine::Vec3 at = transform().position();
    float ground = start_.y - motion_.fall;
    // The piece flies while above the ground or still rising. Landing sets its height to exactly
    // the ground, so both tests fail and it rests, spin included.
    if (at.y > ground || velocity_.y > 0.0f) {
        velocity_.y -= motion_.gravity * dt;
        at.x += velocity_.x * dt;
        at.y = std::max(ground, at.y + velocity_.y * dt);
        // Depth is set to the ground height, not the height in flight, so it stays constant
        // through the fall.
        transform().SetPosition({at.x, at.y, ground});
        transform().SetLocalRotation(transform().localRotation() + spin_ * dt);
    }
    float t = age_ / motion_.seconds;
    if (engine::SpriteRenderer* item = piece_.Get()) {
        // The clamp holds alpha at zero if the piece outlives its seconds.
        item->SetColor(
            engine::Color::White().WithAlpha(t < 0.6f ? 1.0f : engine::Clamp01((1.0f - t) / 0.4f)));
    }
}

void FallingGear::Show(std::shared_ptr<const engine::Sprite> picture) {
    if (engine::SpriteRenderer* item = piece_.Get()) item->SetSprite(std::move(picture));
}

}  // namespace game

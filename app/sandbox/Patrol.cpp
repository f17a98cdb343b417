/*
 * Switches an Animator between walking and waving: Start finds it and subscribes to it, then
 * Update either counts down to a wave or moves the character.
 */
#include "app/sandbox/Patrol.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace sandbox {

void Patrol::Start() {
    animator_ = gameObject().GetComponent<engine::Animator>();
    if (!animator_) return;
    animator_->Play("walk");
    // After a wave the character walks on; the event counts the waves.
    animator_->onFinished.AddListener(this, [this](const std::string& state) {
        if (state == "wave") animator_->Play("walk");
    });
    animator_->onEvent.AddListener(this, [this](const std::string& event) {
        if (event == "wave") ++waves_;
    });
}

void Patrol::Update() {
    if (!animator_) return;
    float dt = engine::Time::deltaTime();
    if (animator_->IsPlaying("wave")) return;
    // Not reached during a wave, so the 5 seconds are spent walking.
    untilWave_ -= dt;
    if (untilWave_ <= 0.0f) {
        untilWave_ = 5.0f;
        animator_->Play("wave");
        return;
    }
    engine::Transform& t = transform();
    engine::Vec3 p = t.localPosition();
    // Scaling by the animator's speed keeps steps and ground in pace; at 0 he stands, though the
    // countdown runs on.
    p.x += direction_ * speed_ * animator_->speed() * dt;
    // The direction is set, not flipped, so an overshoot lasting several frames cannot make him
    // jitter.
    if (p.x > right_) direction_ = -1.0f;
    if (p.x < left_) direction_ = 1.0f;
    t.SetLocalPosition(p);
    t.SetLocalScale({direction_, 1.0f});
}

}  // namespace sandbox

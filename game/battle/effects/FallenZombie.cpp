/*
 * Dresses a body like the dead zombie, plays the death clip, and hides the body after it has lain
 * and faded. Fall restarts the whole course, so one body can serve many deaths.
 */
#include "game/battle/effects/FallenZombie.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/zombies/Zombie.h"

namespace game {
namespace {

// The piece shows what the zombie's piece showed.
void Wear(engine::SpriteRenderer* piece, const engine::SpriteRenderer* worn) {
    if (!piece) return;
    // A piece the zombie lacked or had already lost is hidden, which also clears what a reused
    // body wore before.
    bool shown = worn && worn->gameObject().activeSelf();
    if (shown) piece->SetSprite(worn->sprite());
    piece->gameObject().SetActive(shown);
}

}  // namespace

void FallenZombie::Awake() {
    std::vector<engine::SpriteRenderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    for (engine::SpriteRenderer* renderer : found)
        parts_.emplace_back(renderer);
}

void FallenZombie::Update() {
    age_ += engine::Time::deltaTime();
    if (age_ < kLie) return;
    // At age 1.7 the fade is 0.3 / 0.6, so the body is half transparent; at 2.0 it hides.
    float fade = (age_ - kLie) / kFade;
    if (fade >= 1.0f) {
        gameObject().SetActive(false);
        return;
    }
    SetAlpha(1.0f - fade);
}

void FallenZombie::Fall(const Zombie& zombie) {
    age_ = 0.0f;
    // A reused body was left almost transparent by its last fade.
    SetAlpha(1.0f);
    transform().SetPosition(zombie.transform().position());
    transform().SetLocalScale(zombie.transform().localScale());
    Wear(gearMounts.hat.Get(), zombie.gearMounts.hat.Get());
    Wear(gearMounts.shield.Get(), zombie.gearMounts.shield.Get());
    Wear(gearMounts.weapon.Get(), zombie.gearMounts.weapon.Get());
    if (engine::Animator* a = animator.Get(); a && !dieClip.empty()) {
        a->SetSpeed(1.0f);
        a->Play(dieClip);
    }
}

void FallenZombie::SetAlpha(float alpha) {
    for (const auto& part : parts_) {
        if (engine::SpriteRenderer* renderer = part.Get()) {
            // Only the alpha changes; each piece keeps its own tint.
            renderer->SetColor(renderer->color().WithAlpha(alpha));
        }
    }
}

}  // namespace game

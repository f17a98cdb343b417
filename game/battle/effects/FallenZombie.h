#pragma once
// The body a walker leaves when it dies. The zombie itself goes back to its pool at once (so
// the next release of its kind can take it); in its place its body falls with the kind's
// death clip, wearing what the zombie wore, lies a moment and fades away.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/zombies/ZombieGear.h"

namespace game {

class Zombie;

class FallenZombie : public engine::Component {
public:
    // How long the body lies before it fades, and how long the fade takes.
    static constexpr float kLie = 1.4f;
    static constexpr float kFade = 0.6f;

    void Awake() override;
    void Update() override;

    // Takes the dead zombie's place, size and gear, and starts the fall.
    void Fall(const Zombie& zombie);

public:
    // Set by its template.
    engine::Ref<engine::Animator> animator;
    std::string dieClip;
    GearMounts gearMounts;

private:
    void SetAlpha(float alpha);

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> parts_;
    float age_ = 0.0f;
};

}  // namespace game

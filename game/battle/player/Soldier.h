#pragma once
// The player's figure behind the defence line. It plays the body's animation, owns the guns
// of this battle and the defence line, throws the supports with its free hand, and falls back
// to the first equipped gun when a gun runs dry. While it stands, the victory reads how much of
// the line is left through it.

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "game/battle/defense/DefenseLine.h"
#include "game/battle/player/SoldierGuns.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;
class GunData;

class Soldier : public engine::Component {
public:
    using SOLDIER_STATUS = Kinds::SOLDIER_STATUS;
    using SUPPORT = Kinds::SUPPORT;

    // The magazine of the gun in his hand.
    struct Magazine {
        int rounds = 0;
        int capacity = 0;  // 0 while the gun has not loaded yet
    };

    // Values of the body animator's "AnimationState".
    static constexpr int kIdleState = 3;
    static constexpr int kWalkState = 2;
    static constexpr int kShotState = 1;
    // The throwing hand shows this long.
    static constexpr float kThrowTime = 0.2f;

    explicit Soldier(BattleContext& battle);

    // Makes the gun hands and the defence line, and listens for a dry gun and for attacks.
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Play(SOLDIER_STATUS status);
    [[nodiscard]] engine::Vec2 position() const;
    // Puts a gun's hand in his grip.
    void Grip(engine::GameObject& hand);
    // The throw gesture of a support.
    void Throw(SUPPORT support);
    // A gun ran dry: he takes his first gun.
    void HandleGunEmpty(GunData& gun);
    void HandleZombieAttack(float damage);

    [[nodiscard]] bool walking() const { return walking_; }
    void SetWalking(bool walking) { walking_ = walking; }
    [[nodiscard]] SoldierGuns& guns() { return guns_; }
    [[nodiscard]] const SoldierGuns& guns() const { return guns_; }
    [[nodiscard]] DefenseLine& line() { return line_; }
    [[nodiscard]] const DefenseLine& line() const { return line_; }
    // The magazine of the gun in his hand, or nothing before he holds one.
    [[nodiscard]] std::optional<Magazine> MagazineInHand() const;

public:
    // Set by his template.
    engine::Ref<engine::GameObject> throwingHand;
    engine::Ref<engine::Animator> animator;
    std::string shotClip = "shooting";
    std::string throwClip = "throw";
    engine::Ref<engine::GameObject> body;
    engine::Vec2 grip{};                           // where a gun's hand sits on the body
    engine::Ref<engine::SpriteRenderer> heldItem;  // the support in his throwing hand

private:
    engine::Routine ThrowRoutine();
    void ShowCurrentHand(bool shown);

private:
    std::shared_ptr<BattleContext> battle_;
    SoldierGuns guns_;
    DefenseLine line_;
    bool walking_ = false;
};

}  // namespace game

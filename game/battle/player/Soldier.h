#pragma once
// The player's figure behind the defence line. It plays the body's animation, owns the guns
// of this battle and the defence line, throws the supports with its free hand, and falls back
// to the first equipped gun when a gun runs dry. While it stands, the battle's head-up display
// reads the magazine of the gun in its hand through it, the victory reads how much of the line
// is left, and the state log reads the line's hit points.

#include <memory>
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

class GunData;

class Soldier : public engine::Component {
public:
    using SOLDIER_STATUS = Kinds::SOLDIER_STATUS;
    using SUPPORT = Kinds::SUPPORT;

    // Values of the body animator's "AnimationState".
    static constexpr int IDIE = 3;
    static constexpr int MOVE = 2;
    static constexpr int SHAKE = 1;
    // The throwing hand shows this long.
    static constexpr float kThrowTime = 0.2f;

    void Awake() override;
    // Makes the gun hands and the defence line, and listens for a dry gun and for attacks.
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlayAnimator(SOLDIER_STATUS _status);
    [[nodiscard]] engine::Vec2 GetCurrentPos() const;
    // Puts a gun's hand in the soldier's grip.
    void SetPosForHandGun(engine::GameObject& _handgun);
    // The throw gesture of a support.
    void PlayerAnimationThrow(SUPPORT _support);
    // A gun ran dry: the soldier takes his first gun.
    void HandleNoBullet(GunData& _gundata);
    void HandleZombieAttack(float _damage);

public:
    static engine::Ref<Soldier> Instance;

    engine::Ref<engine::GameObject> objHandToThrow;
    engine::Ref<engine::Animator> m_Animator;
    std::string aniIdie = "idie";
    std::string aniMove = "walk";
    std::string aniShake = "shooting";
    std::string aniThrow = "throw";
    bool IsMoving = false;
    SoldierGuns WEAPON_MANAGER;
    DefenseLine DEFENSE_MANAGER;
    engine::Ref<engine::GameObject> _tranOfSoldier;
    engine::Ref<engine::GameObject> _tranOfBody;
    engine::Vec2 vGrip{};  // where a gun's hand sits on the body
    engine::Ref<engine::SpriteRenderer> sprSpriteOfItemsSupport;

private:
    engine::Routine IeThrow();
    void Link();
    void Unlink();
    void ShowCurrentHand(bool shown);
};

}  // namespace game

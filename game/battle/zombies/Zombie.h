#pragma once
// One zombie, from its release by the wave routine to its death: it walks toward the defence
// line, strikes the line at a fixed cadence once it is there, takes damage from every bullet
// and support that lands near it, is pushed back, burns, freezes, is poisoned, loses its gear,
// shows its hit-point bar and dies with blood and sound. The walkers, the flying insects and
// the bosses derive from it and replace the four kind operations at the end of the contract.
//
// Zombies never look for bullets: every landing is posted on the event hub and each zombie
// that is shown measures its own distance to it. Zombie objects come from the spawner's pools
// and go back by being hidden; a boss is made once and hidden after its death.
//
// The overlays of a zombie (push-back, burning, freezing, poison) are waits in game time kept
// by the zombie itself; death and hiding end every one of them, so nothing a dead zombie was
// waiting for ever touches the object once it is released again.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GameWait.h"
#include "game/battle/zombies/ZombieGear.h"
#include "game/battle/zombies/ZombieHealth.h"
#include "game/catalogue/ZombieData.h"
#include "game/foundation/Kinds.h"

namespace game {

class SupportData;

class Zombie : public engine::Component {
public:
    using ZOMBIE_STATUS = Kinds::ZOMBIE_STATUS;
    using WEAPON = Kinds::WEAPON;
    using SUPPORT = Kinds::SUPPORT;

    // Beyond this x a zombie has not yet entered the battlefield (it spawns at x = 10).
    static constexpr float kBattlefieldEdge = 9.5f;
    // Where a zombie walks: straight to the left, past the defence line.
    static constexpr float kTargetX = -20.0f;

    // Engine hooks.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Release by the wave routine, before the zombie is shown.
    void Init(engine::Vec2 _startingPos, bool _specialStatus);
    // A dead zombie ignores every status change: it dies once.
    void SetStatus(ZOMBIE_STATUS _status);
    // Handler of the bullet landings.
    void HitBullet(WEAPON _weapon, engine::Vec2 _posOfBullet, float _range, int _damage);
    // Handler of the support landings.
    void EffectFromSupport(SUPPORT _support, engine::Vec2 _pos);
    // One blow on the line, repeated by name ("Attack") while attacking.
    void Attack();
    void ShowHpBar(float _factor);
    // After `_timedelay` seconds: a boss's death completes (its explosion and blood, its growl,
    // its death on the hub) and `_object` is shown or hidden.
    void SetBossActive(engine::GameObject& _object, bool _active, float _timedelay);
    // The zombie has come past the spawn line onto the battlefield.
    [[nodiscard]] bool CheckZombieOnGameplay() const { return vCurrentPos.x <= kBattlefieldEdge; }
    [[nodiscard]] float fCURRENT_SPEED() const { return fSpeedMove; }
    void SetfCURRENT_SPEED(float speed) { fSpeedMove = speed; }
    [[nodiscard]] engine::Vec3 vCURRENT_POS() const { return vCurrentPos; }
    void SetvCURRENT_POS(engine::Vec3 pos) { vCurrentPos = pos; }
    // The body centre in the world: where hits are measured, blood and numbers appear.
    [[nodiscard]] engine::Vec2 CenterPosition() const;
    void RemoveFireOfFiregun();
    void RemoveObjFreeze();

    // The kind operations, in slot order.
    virtual void Init() {}
    virtual void AnimatorPlay(ZOMBIE_STATUS /*_status*/) {}
    virtual void Move();
    virtual void Throw() {}

    ZOMBIE_STATUS eStatus = ZOMBIE_STATUS::moving;
    ZombieData* DATA = nullptr;  // the record of its kind, set on the template
    ZombieGear ITEM_SYSTEM;
    ZombieHealth HEALTH;
    engine::Ref<engine::GameObject> _gameobject;
    // Anchors of the template (designer-set; any may be absent).
    engine::Ref<engine::GameObject> _tranOfHpBar;
    engine::Ref<engine::GameObject> _tranOfCenter;
    engine::Vec2 vCenterOffset{};  // where _tranOfCenter stands from the zombie's feet
    engine::Ref<engine::GameObject> _tranOfFreeze;
    engine::Ref<engine::Animator> m_animator;
    bool ALIVE = false;
    bool SPECIAL_STATUS = false;
    bool IsFreezing = false;
    float fSpeedMove = 0.0f;
    float fReloadAttackTime = 0.0f;
    engine::Ref<engine::SpriteRenderer> sprItem_Hat;
    engine::Ref<engine::SpriteRenderer> sprItem_Shield;
    engine::Ref<engine::SpriteRenderer> sprItem_Weapon;
    engine::Vec3 vScaleOfFree{1.0f, 1.0f, 1.0f};
    engine::Vec3 vScaleOfFire{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> _effBlood;
    engine::Vec3 vCurrentPos{};
    engine::Vec3 vTargetPos{};
    bool bMoveBack = false;
    float _disFromBullet = 0.0f;
    bool _hitFire = false;
    engine::Ref<engine::GameObject> _fire;
    engine::Vec3 vHpScale{1.0f, 0.9f, 1.0f};
    float _disFromSupportPos = 0.0f;
    float _disOfSupport = 0.0f;
    const SupportData* _supportdata = nullptr;
    engine::Ref<engine::GameObject> _effectFreeze;

protected:
    // Plays the walk, attack and death of the template's animator from the given point of
    // the clip (kinds that animate call it from AnimatorPlay).
    void PlayClip(const std::string& clip, float normalizedTime = 0.0f);

private:
    // How long each overlay's waits last.
    static constexpr float kMoveBackTime = 0.1f;  // _waitmoveback
    static constexpr float kFireTick = 0.25f;     // _delay
    static constexpr int kFireTicks = 15;
    static constexpr float kPoisonTick = 0.8f;  // _wait
    static constexpr float kBossDeathDelay = 3.0f;

    struct Poisoning {
        GameWait tick;
        float damage = 0.0f;
        float time = 0.0f;
        int count = 0;
    };

    void Die();
    void IeMoveBack();
    void IeHitFire(int _damage);
    void IeGetFreeze(float _time);
    void IeGetPoison(float _time, float _basedamage);
    engine::Routine IeSetBossActive(engine::Ref<engine::GameObject> _object, bool _active,
                                    float _timedelay);
    // Runs the overlays whose waits have ended, in the order they were started.
    void RunOverlays();
    // Ends every overlay without its ending (death, hiding).
    void StopOverlays();
    void SetAnimationSpeed(float speed);
    [[nodiscard]] static engine::Vec3 Planted(engine::Vec2 p) { return {p.x, p.y, p.y}; }

    std::vector<GameWait> moveBacks_;  // one per push-back still running
    GameWait fireTick_;
    int fireTicksLeft_ = 0;
    int fireDamagePerTick_ = 0;
    GameWait thaw_;
    float speedBeforeFreeze_ = 0.0f;
    std::vector<Poisoning> poisonings_;
    float size_ = 1.0f;  // the scale of its release
};

}  // namespace game

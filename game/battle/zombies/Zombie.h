#pragma once
// One zombie, from its release by the wave routine to its death: it walks toward the defence
// line, strikes the line at a fixed cadence once it is there, takes damage from every bullet
// and support that lands near it, is pushed back, burns, freezes, is poisoned, loses its gear,
// shows its hit-point bar and dies with blood and sound. The walkers, the flying insects and
// the bosses derive from it and replace the three kind operations at the end of the contract.
//
// Zombies never look for bullets: every landing is posted on the event hub and each zombie
// that is shown measures its own distance to it. Zombie objects come from the spawner's pools
// and go back by being hidden; a boss is made once and hidden after its death.
//
// The overlays of a zombie (push-back, burning, freezing, poison) are waits in game time kept
// by the zombie itself; death and hiding end every one of them, so nothing a dead zombie was
// waiting for ever touches the object once it is released again.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/GameWait.h"
#include "game/battle/zombies/ZombieGear.h"
#include "game/battle/zombies/ZombieHealth.h"
#include "game/catalogue/ZombieData.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;

class Zombie : public engine::Component {
public:
    using ZOMBIE_STATUS = Kinds::ZOMBIE_STATUS;
    using WEAPON = Kinds::WEAPON;
    using SUPPORT = Kinds::SUPPORT;

    // What a zombie wears when it is released.
    struct Gear {
        Kinds::HAT_OF_ZOMBIE hat = Kinds::HAT_OF_ZOMBIE::NO_HAT;
        Kinds::WEAPON_OF_ZOMBIE weapon = Kinds::WEAPON_OF_ZOMBIE::NO_WEAPON;
        Kinds::SHIELD_OF_ZOMBIE shield = Kinds::SHIELD_OF_ZOMBIE::NO_SHIELD;
    };

    // Beyond this x a zombie has not yet entered the battlefield (it spawns at x = 10).
    static constexpr float kBattlefieldEdge = 9.5f;
    // Where a zombie walks: straight to the left, past the defence line.
    static constexpr float kTargetX = -20.0f;

    // A zombie of the kind of `record`, the battle's own copy of the kind's record.
    Zombie(BattleContext& battle, ZombieData& record);

    // Engine hooks.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The wave routine lets it come at `at`, with its pace and size (large and fast when
    // `special`)...
    void Release(engine::Vec2 at, bool special);
    // ... then it wears `gear` and takes the hit points of the wave in progress with it, and a
    // hidden zombie of a pool is shown.
    void Equip(const Gear& gear);
    // A dead zombie ignores every status change: it dies once.
    void SetStatus(ZOMBIE_STATUS status);
    void HandleShotLanded(WEAPON gun, engine::Vec2 at, float range, int damage);
    void HandleSupportLanded(SUPPORT support, engine::Vec2 at);
    // One blow on the line, repeated by name ("Attack") while attacking.
    void Strike();
    // The hit points left over the full hit points: on its own bar, or a boss's on the battle's.
    void ShowHp(float share);
    void PutOutFire();
    void RemoveIce();

    [[nodiscard]] ZombieData& record() const { return record_; }
    [[nodiscard]] ZOMBIE_STATUS status() const { return status_; }
    [[nodiscard]] bool alive() const { return alive_; }
    // Released large and fast.
    [[nodiscard]] bool special() const { return special_; }
    [[nodiscard]] bool freezing() const { return freezing_; }
    [[nodiscard]] bool burning() const { return burning_; }
    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Where it stands, and where it is on its way to.
    [[nodiscard]] engine::Vec3 position() const { return position_; }
    [[nodiscard]] engine::Vec3 target() const { return target_; }
    // The body centre in the world: where hits are measured, blood and numbers appear.
    [[nodiscard]] engine::Vec2 CenterPosition() const;
    // The zombie has come past the spawn line onto the battlefield.
    [[nodiscard]] bool OnBattlefield() const { return position_.x <= kBattlefieldEdge; }
    [[nodiscard]] ZombieGear& gear() { return gear_; }
    [[nodiscard]] const ZombieGear& gear() const { return gear_; }
    [[nodiscard]] ZombieHealth& health() { return health_; }
    [[nodiscard]] const ZombieHealth& health() const { return health_; }
    [[nodiscard]] BattleContext& battle() const { return *battle_; }

    // The kind operations.
    // Its own start, at every release.
    virtual void OnReleased() {}
    // The clip of a status, for kinds that animate.
    virtual void PlayStatus(ZOMBIE_STATUS /*status*/) {}
    // One frame of its way across the field.
    virtual void Move();

public:
    // Set by its template (any of the objects may be absent).
    engine::Ref<engine::Animator> animator;
    GearMounts gearMounts;
    engine::Ref<engine::GameObject> hpBarFill;  // the bar over a walker
    engine::Ref<engine::GameObject> centre;     // where its fire burns
    engine::Vec2 centreOffset{};                // where `centre` stands from its feet
    engine::Ref<engine::GameObject> iceSpot;    // where its ice stands
    engine::Vec2 iceScale{1.0f, 1.0f};
    engine::Vec2 fireScale{1.0f, 1.0f};

protected:
    // Plays a clip of the template's animator from the given point of the clip.
    void PlayClip(const std::string& clip, float normalizedTime = 0.0f);
    void SetPosition(engine::Vec3 at) { position_ = at; }
    void SetTarget(engine::Vec3 at) { target_ = at; }

private:
    // How long each overlay's waits last.
    static constexpr float kMoveBackTime = 0.1f;
    static constexpr float kFireTick = 0.25f;
    static constexpr int kFireTicks = 15;
    static constexpr float kPoisonTick = 0.8f;
    static constexpr float kBossDeathDelay = 3.0f;
    // The height of the hit-point bar's fill, which shrinks in x.
    static constexpr float kBarHeight = 0.9f;

    struct Poisoning {
        GameWait tick;
        float damage = 0.0f;
        float time = 0.0f;
        int count = 0;
    };

    void Die();
    void PushBack();
    void SetOnFire(int damage);
    void Freeze(float time);
    void Poison(float time, float baseDamage);
    // The end of a boss's death, a moment after it: its explosion and blood, its growl, its death
    // on the hub, and it is hidden.
    engine::Routine FinishBossDeath();
    // Runs the overlays whose waits have ended, in the order they were started.
    void RunOverlays();
    // Ends every overlay without its ending (death, hiding).
    void StopOverlays();
    void SetAnimationSpeed(float speed);
    [[nodiscard]] static engine::Vec3 Planted(engine::Vec2 p) { return {p.x, p.y, p.y}; }

private:
    std::shared_ptr<BattleContext> battle_;
    ZombieData& record_;
    ZombieGear gear_;
    ZombieHealth health_;
    ZOMBIE_STATUS status_ = ZOMBIE_STATUS::moving;
    bool alive_ = false;
    bool special_ = false;
    bool freezing_ = false;
    bool burning_ = false;
    bool pushedBack_ = false;
    float speed_ = 0.0f;
    engine::Vec3 position_{};
    engine::Vec3 target_{};
    float size_ = 1.0f;  // the scale of its release
    engine::Ref<engine::GameObject> fire_;
    engine::Ref<engine::GameObject> ice_;
    std::vector<GameWait> moveBacks_;  // one per push-back still running
    GameWait fireTick_;
    int fireTicksLeft_ = 0;
    int fireDamagePerTick_ = 0;
    GameWait thaw_;
    float speedBeforeFreeze_ = 0.0f;
    std::vector<Poisoning> poisonings_;
};

}  // namespace game

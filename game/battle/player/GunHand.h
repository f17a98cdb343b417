#pragma once
// A gun in the soldier's hand. Each frame the hand reads the player's finger: it turns the gun
// toward the touch, walks the soldier up or down the line after a long press, counts the time
// between shots and asks the gun for a shot; and it keeps the magazine (its count, its
// two-second reload with the reload sound, the gauge of the head-up display). The five gun
// kinds derive from it and decide what one shot does; the steps every shot shares live here.
//
// A hand is ready, waiting after a shot, or reloading. While the finger is down the first shot
// comes at once; then the gun's wait and the shot counter (both the gun's seconds between
// shots) run one after the other, so a held finger fires about twice that apart. A touch that
// began on the head-up display belongs to it and never aims or fires.
//
// Hands are made once per battle, one per equipped gun; choosing a gun shows one and hides the
// others, so a hidden gun keeps its magazine until it is shown again. A hidden hand does not
// run: its reload stands still and it does not hear the reload button.

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/battle/player/Bullet.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;
class GunData;

class GunHand : public engine::Component {
public:
    using WEAPON = Kinds::WEAPON;

    // A magazine reload lasts this long, and the reload sound repeats at this pace.
    static constexpr float kReloadTime = 2.0f;
    static constexpr float kReloadSoundPeriod = 0.3f;
    // Left of this the screen is the soldier's own strip: a touch there neither aims nor fires.
    static constexpr float kSoldierStrip = -6.0f;
    // A press held this long makes the soldier walk toward the finger's height.
    static constexpr float kLongPress = 1.0f;
    // The soldier walks this far per frame, within this band of heights, and only toward a
    // finger farther than kWalkDeadZone from his height.
    static constexpr float kWalkStep = 0.01f;
    static constexpr float kWalkLow = -0.8f;
    static constexpr float kWalkHigh = 1.1f;
    static constexpr float kWalkDeadZone = 0.5f;
    // Shots land within this distance of the aim point.
    static constexpr float kSpread = 1.3f;

    explicit GunHand(BattleContext& battle);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The gun's own set-up, and its shot.
    virtual void SetUpGun() {}
    virtual void Fire() {}

    // What the gun chosen for this hand deals: its wait between shots, damage, blast and
    // bullets.
    void TakeFigures(const GunData& gun);
    // Fills the magazine from the gun's stock (it takes nothing from the stock).
    void FillMagazine();
    // The reload button: a full magazine refuses with a sound, any other starts a reload.
    void HandleReloadPressed();

    [[nodiscard]] int rounds() const { return rounds_; }
    // The magazine's size, 0 until the gun has loaded.
    [[nodiscard]] int capacity() const { return capacity_; }
    [[nodiscard]] bool reloading() const { return reloading_; }
    // Waiting after a shot.
    [[nodiscard]] bool waiting() const { return waiting_; }
    [[nodiscard]] engine::Vec2 position() const;
    // The unsigned angle between (from - to) and straight up, less 90: 0 toward a point level
    // with `from`, positive toward one above it.
    [[nodiscard]] static float AngleTowards(engine::Vec2 from, engine::Vec2 to);

public:
    // Set by its template.
    engine::Ref<engine::GameObject> flash;  // the muzzle flash; shots leave from it
    engine::Ref<engine::Animator> animator;
    std::string recoilClip;  // a state of `animator`

protected:
    // What a shot takes from the gun.
    enum class Spend {
        Round,  // one from the magazine, and one from the stock unless it is the default gun
        NoneIfDefault,  // as Round, but the default gun spends nothing at all
    };
    // The recoil a shot shows.
    enum class Recoil { Clip, FirstState };

    // The gun in the soldier's hand.
    [[nodiscard]] GunData* CurrentGun() const;
    // The steps every shot begins with: the battle must be on, the gun loaded and ready; then
    // the wait starts, the shot is spent and announced, the gauge shows it, the flash, the
    // recoil and the sound `sound` play. False when no shot is fired.
    bool BeginShot(Spend spend, Recoil recoil, WEAPON sound);
    // The touch point, spread within kSpread.
    [[nodiscard]] engine::Vec2 SpreadAim() const;
    // The touch point itself.
    [[nodiscard]] engine::Vec2 aim() const { return aim_; }
    // Where shots leave the gun.
    [[nodiscard]] engine::Vec2 MuzzlePosition() const;
    // After the shot that took the last of the stock: the soldier falls back to his first gun.
    void AnnounceIfEmpty();
    // Takes a projectile of `kind` from the pools (nullptr when there is none).
    [[nodiscard]] engine::GameObject* TakeProjectile(Kinds::POOLING_OBJECT kind);
    // Sends a bullet from `pool` out of the muzzle toward `target`, turned to `angle`, as a
    // shot of `weapon` with the gun's picture and scale.
    void SendBullet(Kinds::POOLING_OBJECT pool, WEAPON weapon, engine::Vec2 target, float angle);
    [[nodiscard]] int damage() const { return damage_; }
    [[nodiscard]] float range() const { return range_; }
    [[nodiscard]] BattleContext& battle() const { return *battle_; }

private:
    static constexpr const char* kReloadSoundInvoke = "PlaySoundReload";

    // The wait after a shot (the gun's seconds between shots), and a magazine reload.
    void StartShotWait();
    void StartReload();
    void RunReload(float dt);
    // One frame of a held finger: the walk after a long press, the aim, the shot when due.
    void ReadFinger(float dt);
    void ReleaseFinger();
    void TurnToward(engine::Vec2 target);
    // One step of the soldier toward the finger's height.
    void WalkToward(engine::Vec2 finger);
    void ShowGauge() const;

private:
    std::shared_ptr<BattleContext> battle_;
    engine::Ref<engine::Camera> camera_;
    // The gun's figures.
    float shotWait_ = 0.0f;
    int damage_ = 0;
    float range_ = 0.0f;
    Bullet::Look bulletLook_;
    // The magazine and the finger.
    int rounds_ = 0;
    int capacity_ = 0;
    bool reloading_ = false;
    bool waiting_ = false;
    float reloadLeft_ = 0.0f;
    float shotWaitLeft_ = 0.0f;
    float shotCountdown_ = 0.0f;
    bool touching_ = false;
    engine::Vec2 aim_{};
    float walkCountdown_ = kLongPress;
};

}  // namespace game

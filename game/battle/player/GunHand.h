#pragma once
// A gun in the soldier's hand. Each frame the hand reads the player's finger: it turns the gun
// toward the touch, walks the soldier up or down the line after a long press, counts the time
// between shots and asks the gun for a shot; and it keeps the magazine (its count, its
// two-second reload with the reload sound, the gauge of the head-up display). The five gun
// kinds derive from it and decide what one shot does; the steps every shot shares live here.
//
// A hand is ready, waiting after a shot (bLOADING_BULLET) or reloading (bLOADING_MAGAZINE).
// While the finger is down the first shot comes at once; then the gun's wait and the shot
// counter (both the gun's seconds between shots) run one after the other, so a held finger
// fires about twice that apart. A touch that began on the head-up display belongs to it and
// never aims or fires.
//
// Hands are made once per battle, one per equipped gun; choosing a gun shows one and hides the
// others, so a hidden gun keeps its magazine until it is shown again. A hidden hand does not
// run: its reload stands still and it does not hear the reload button.

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/foundation/Kinds.h"

namespace game {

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

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The gun's own set-up, its shot and its frame's tail.
    virtual void Init() {}
    virtual void Shot() {}
    virtual void UpdateInput() {}

    [[nodiscard]] bool bLOADING_BULLET() const { return bLoadingBullet; }
    // True starts the wait after a shot (the current gun's seconds between shots).
    void SetbLOADING_BULLET(bool value);
    [[nodiscard]] bool bLOADING_MAGAZINE() const { return bLoadingMagazine; }
    // True starts a two-second magazine reload.
    void SetbLOADING_MAGAZINE(bool value);

    // Rounds in the magazine over its size: the gauge's fill (not a number while the size is
    // not known yet).
    [[nodiscard]] float GetFactorBullet() const;
    // The unsigned angle between (_from - _to) and straight up, less 90: 0 toward a point level
    // with _from, positive toward one above it.
    [[nodiscard]] static float AngleTowards(engine::Vec2 _from, engine::Vec2 _to);
    [[nodiscard]] engine::Vec2 GetPos() const;
    // Fills the magazine from the gun's stock (it takes nothing from the stock).
    void ReloadMagazine();
    // One step of the soldier toward the finger's height.
    void Move(engine::Vec2 _input);
    void RotateGun(engine::Vec2 _target);
    // The reload button: a full magazine refuses with a sound, any other starts a reload.
    void ResetMagazineBulletFromPlayer();
    void PlaySoundReload();

public:
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::GameObject> objBeam;  // the muzzle flash; shots leave from it
    engine::Ref<engine::Animator> m_animator;
    std::string aniGunShake;  // the recoil state of m_animator
    bool bTouchingInput = false;
    int iAmmoInMagazine = 0;
    float fTimeloadOfBullet = 0.0f;
    int iDamageOfGun = 0;
    float fRangeOfGBullet = 0.0f;
    std::shared_ptr<const engine::Sprite> sprBullet;
    engine::Vec3 vScaleOfBullet{1.0f, 1.0f, 0.0f};
    engine::Vec2 vInputPos{};
    engine::Vec2 _tempPos{};
    float _angle = 0.0f;
    float _fTimeWaitToReloadMagazine = 0.0f;
    float _fTimeWaitToReloadBullet = 0.0f;
    float _fCountTimeToShot = 0.0f;
    bool bLoadingMagazine = false;
    bool bLoadingBullet = false;
    int magazineCapacity = 0;
    float _disY = 0.0f;
    engine::Vec3 _targetPos{};
    float fCountTimeToMove = kLongPress;

protected:
    // What a shot takes from the gun.
    enum class Spend {
        Round,  // one from the magazine, and one from the stock unless it is the default gun
        NoneIfDefault,  // as Round, but the default gun spends nothing at all
    };
    // The recoil a shot shows.
    enum class Recoil { Clip, FirstState };

    // The gun in the soldier's hand (null outside a battle).
    [[nodiscard]] static GunData* CurrentGun();
    // The steps every shot begins with: the battle must be on, the gun loaded and ready; then
    // the wait starts, the shot is spent and announced, the gauge shows it, the flash, the
    // recoil and the sound `sound` play. False when no shot is fired.
    bool BeginShot(Spend spend, Recoil recoil, WEAPON sound);
    // The touch point, spread within kSpread.
    [[nodiscard]] engine::Vec2 SpreadAim() const;
    // Where shots leave the gun.
    [[nodiscard]] engine::Vec2 MuzzlePosition() const;
    // After the shot that took the last of the stock: the soldier falls back to his first gun.
    void AnnounceIfEmpty();
    // Takes a projectile of `kind` from the pools (nullptr when there is none).
    [[nodiscard]] static engine::GameObject* TakeProjectile(Kinds::POOLING_OBJECT kind);
    // Sends a bullet from `pool` out of the muzzle toward `target`, turned to `angle`, as a
    // shot of `weapon` with the gun's picture and scale; the bullet sent, or nullptr.
    engine::GameObject* SendBullet(Kinds::POOLING_OBJECT pool, WEAPON weapon, engine::Vec2 target,
                                   float angle);

private:
    static constexpr const char* kReloadSoundInvoke = "PlaySoundReload";

    void RunMagazineReload(float dt);
    // Steps of a held finger; false where the frame stops short of UpdateInput.
    bool ReadFinger(float dt);
    void ReleaseFinger();
    void ShowGauge() const;
};

}  // namespace game

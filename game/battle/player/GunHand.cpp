#include "game/battle/player/GunHand.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/battle/player/Bullet.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

using GAME_STATUS = BattleController::GAME_STATUS;
using INPUT_TYPE = BattleController::INPUT_TYPE;
using SOUND = BattleSounds::SOUND;
using SOLDIER_STATUS = Kinds::SOLDIER_STATUS;

bool BattleIsOn() {
    BattleController* battle = BattleController::Instance.Get();
    return battle && battle->eGameStatus == GAME_STATUS::playing;
}

void PlayAnimator(SOLDIER_STATUS status) {
    if (Soldier* soldier = Soldier::Instance.Get()) soldier->PlayAnimator(status);
}

bool SoldierIsMoving() {
    Soldier* soldier = Soldier::Instance.Get();
    return soldier && soldier->IsMoving;
}

void SetSoldierMoving(bool moving) {
    if (Soldier* soldier = Soldier::Instance.Get()) soldier->IsMoving = moving;
}

// The finger, as far as the battlefield is concerned: a gesture that began on the head-up
// display is the display's own.
bool FingerHeldOnField() {
    return engine::Input::GetFinger() && !engine::Input::IsFingerOverUi();
}

bool FingerReleasedOnField() {
    return engine::Input::GetFingerUp() && !engine::Input::IsFingerOverUi();
}

}  // namespace

// ---- life -----------------------------------------------------------------------------

void GunHand::Awake() {
    m_MainCamera = engine::Camera::main();
}

void GunHand::OnEnable() {
    ShowGauge();
    EventHub::OnMagazineReset.Subscribe(this, &GunHand::ResetMagazineBulletFromPlayer);
}

void GunHand::Start() {
    Init();
    ReloadMagazine();
}

void GunHand::OnDisable() {
    CancelInvoke();
    EventHub::OnMagazineReset.Unsubscribe(this, &GunHand::ResetMagazineBulletFromPlayer);
}

void GunHand::Update() {
    if (!BattleIsOn()) return;
    const float dt = engine::Time::deltaTime();
    RunMagazineReload(dt);
    if (_fTimeWaitToReloadBullet > 0.0f) {
        _fTimeWaitToReloadBullet -= dt;
        if (_fTimeWaitToReloadBullet <= 0.0f) bLoadingBullet = false;
    }
    if (FingerHeldOnField()) {
        if (!ReadFinger(dt)) return;
    } else if (FingerReleasedOnField()) {
        ReleaseFinger();
    }
    UpdateInput();
}

// ---- the magazine ---------------------------------------------------------------------

void GunHand::SetbLOADING_BULLET(bool value) {
    bLoadingBullet = value;
    if (!value) return;
    GunData* gun = CurrentGun();
    _fTimeWaitToReloadBullet = gun ? gun->fTimeloadOfBullet : 0.0f;
}

void GunHand::SetbLOADING_MAGAZINE(bool value) {
    bLoadingMagazine = value;
    if (value) _fTimeWaitToReloadMagazine = kReloadTime;
}

float GunHand::GetFactorBullet() const {
    return static_cast<float>(iAmmoInMagazine) / static_cast<float>(magazineCapacity);
}

void GunHand::ReloadMagazine() {
    GunData* gun = CurrentGun();
    if (!gun) return;
    magazineCapacity = gun->iAmmoInMagazine;
    if (gun->State().iCurrentAmmo >= 1) {
        iAmmoInMagazine = std::min(gun->State().iCurrentAmmo, gun->iAmmoInMagazine);
    }
    ShowGauge();
    bLoadingMagazine = false;
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("isShooting", true);
}

void GunHand::ResetMagazineBulletFromPlayer() {
    GunData* gun = CurrentGun();
    if (!gun) return;
    // The magazine in the gun is what is full or not; nothing else keeps its count.
    if (iAmmoInMagazine >= gun->iAmmoInMagazine) {
        BattleSounds::PlaySound(SOUND::ui_cannot);
        return;
    }
    SetbLOADING_MAGAZINE(true);
}

void GunHand::PlaySoundReload() {
    BattleSounds::PlaySound(SOUND::sfx_reload);
}

void GunHand::RunMagazineReload(float dt) {
    if (_fTimeWaitToReloadMagazine <= 0.0f) return;
    if (!IsInvoking(kReloadSoundInvoke)) {
        InvokeRepeating(kReloadSoundInvoke, 0.01f, kReloadSoundPeriod,
                        [this] { PlaySoundReload(); });
    }
    // The gun points straight ahead while it reloads.
    transform().SetRotation(0.0f);
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("isShooting", false);
    _fTimeWaitToReloadMagazine -= dt;
    if (_fTimeWaitToReloadMagazine <= 0.0f) {
        BattleSounds::PlaySound(SOUND::ui_cannot);
        ReloadMagazine();
        CancelInvoke(kReloadSoundInvoke);
    }
}

void GunHand::ShowGauge() const {
    BattleController* battle = BattleController::Instance.Get();
    if (battle) battle->m_WeaponShell.ShowMagazine(iAmmoInMagazine, magazineCapacity);
}

// ---- the finger -----------------------------------------------------------------------

bool GunHand::ReadFinger(float dt) {
    if (fCountTimeToMove > 0.0f && bTouchingInput) fCountTimeToMove -= dt;
    // The press kept the finger's last point on the field: the soldier walks toward it.
    if (fCountTimeToMove < 0.0f) Move(vInputPos);

    BattleController* battle = BattleController::Instance.Get();
    SupportThrower* supports = SupportThrower::Instance.Get();
    if (!battle || battle->eInputType != INPUT_TYPE::shooting) return false;
    if (bLoadingBullet || bLoadingMagazine) return false;
    if (supports && supports->bSupporting) return false;

    engine::Camera* camera = m_MainCamera ? m_MainCamera.Get() : engine::Camera::main();
    if (!camera) return false;
    vInputPos = camera->ScreenToWorld(engine::Input::fingerPosition()).xy();
    if (vInputPos.x < kSoldierStrip) return false;

    bTouchingInput = true;
    RotateGun(vInputPos);
    if (_fCountTimeToShot < 0.0f) return true;
    _fCountTimeToShot -= dt;
    if (!SoldierIsMoving()) PlayAnimator(SOLDIER_STATUS::idie);
    if (_fCountTimeToShot <= 0.0f) {
        if (!SoldierIsMoving()) PlayAnimator(SOLDIER_STATUS::shooting);
        Shot();
        _fCountTimeToShot = fTimeloadOfBullet;
    }
    return true;
}

void GunHand::ReleaseFinger() {
    PlayAnimator(SOLDIER_STATUS::idie);
    _fCountTimeToShot = 0.0f;
    SetSoldierMoving(false);
    bTouchingInput = false;
    fCountTimeToMove = kLongPress;
}

float GunHand::AngleTowards(engine::Vec2 _from, engine::Vec2 _to) {
    engine::Vec2 d = _from - _to;
    float length = d.Length();
    if (length <= 0.0f) return -90.0f;
    float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * engine::kRadToDeg - 90.0f;
}

engine::Vec2 GunHand::GetPos() const {
    return transform().position().xy();
}

void GunHand::RotateGun(engine::Vec2 _target) {
    _tempPos = GetPos() - _target;
    _angle = AngleTowards(GetPos(), _target);
    transform().SetRotation(_angle);
}

void GunHand::Move(engine::Vec2 _input) {
    Soldier* soldier = Soldier::Instance.Get();
    engine::GameObject* root = soldier ? soldier->_tranOfSoldier.Get() : nullptr;
    if (!root) return;
    engine::Vec3 at = root->transform().position();
    _disY = std::abs(_input.y - at.y);
    if (_disY <= kWalkDeadZone) {
        soldier->IsMoving = false;
        return;
    }
    soldier->IsMoving = true;
    // The soldier keeps his depth: only his height changes.
    _targetPos = {at.x, std::clamp(_input.y, kWalkLow, kWalkHigh), at.z};
    engine::Vec2 step = engine::Vec2::MoveTowards(at.xy(), _targetPos.xy(), kWalkStep);
    root->transform().SetPosition({step.x, step.y, at.z});
}

// ---- what every shot shares ---------------------------------------------------------------

GunData* GunHand::CurrentGun() {
    Soldier* soldier = Soldier::Instance.Get();
    return soldier ? soldier->WEAPON_MANAGER.CURRENT_GUN_DATA : nullptr;
}

bool GunHand::BeginShot(Spend spend, Recoil recoil, WEAPON sound) {
    GunData* gun = CurrentGun();
    if (!BattleIsOn() || !gun) return false;
    GunData::Saved& state = gun->State();
    if (state.iCurrentAmmo <= 0) {
        EventHub::PostWeaponNoBullet(*gun);
        return false;
    }
    if (bLoadingBullet || bLoadingMagazine) return false;
    SetbLOADING_BULLET(true);
    if (spend == Spend::Round || !state.bIsDefaultGun) {
        // The starting gun can never be restocked, so it never spends its stock: a dry
        // starting gun would leave the player with nothing to fire.
        if (!state.bIsDefaultGun) --state.iCurrentAmmo;
        --iAmmoInMagazine;
        if (iAmmoInMagazine <= 0) SetbLOADING_MAGAZINE(true);
    }
    EventHub::PostWeaponShot(*gun);
    ShowGauge();
    if (engine::GameObject* flash = objBeam.Get()) {
        flash->SetActive(false);  // a flash still burning starts again
        flash->SetActive(true);
    }
    if (engine::Animator* animator = m_animator.Get()) {
        if (recoil == Recoil::Clip) {
            animator->Play(aniGunShake, 0.0f);
        } else {
            animator->Play(0, 0.0f);
        }
    }
    BattleSounds::PlayGunSound(sound);
    return true;
}

engine::Vec2 GunHand::SpreadAim() const {
    return vInputPos + engine::Random::insideUnitCircle() * kSpread;
}

engine::Vec2 GunHand::MuzzlePosition() const {
    const engine::GameObject* flash = objBeam.Get();
    return flash ? flash->transform().position().xy() : GetPos();
}

void GunHand::AnnounceIfEmpty() {
    GunData* gun = CurrentGun();
    if (gun && gun->State().iCurrentAmmo == 0) EventHub::PostWeaponNoBullet(*gun);
}

engine::GameObject* GunHand::TakeProjectile(Kinds::POOLING_OBJECT kind) {
    return BattlePools::Take(kind);
}

engine::GameObject* GunHand::SendBullet(Kinds::POOLING_OBJECT pool, WEAPON weapon,
                                        engine::Vec2 target, float angle) {
    engine::GameObject* bullet = TakeProjectile(pool);
    if (!bullet) return nullptr;
    if (auto* flight = bullet->GetComponent<Bullet>()) {
        flight->SetBullet(weapon, MuzzlePosition(), target, angle, fRangeOfGBullet, iDamageOfGun,
                          sprBullet, vScaleOfBullet);
    }
    bullet->SetActive(true);
    return bullet;
}

}  // namespace game

/*
 * Turns a held finger into walking, aiming and shots, and keeps the magazine. Update advances the
 * reload and the wait after a shot, then passes the finger to ReadFinger, which calls the derived
 * gun's Fire when the shot countdown runs out. Fire goes through BeginShot, which can refuse,
 * spends the round and may start a reload, and then uses the helpers here to send a projectile.
 * While waiting_ or reloading_ is set, the aim stays where it was. The stock lives in the gun's
 * record; rounds_ is this hand's own count.
 */
#include "game/battle/player/GunHand.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleRules.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

using INPUT_TYPE = BattleRules::INPUT_TYPE;
using SOUND = BattleSounds::SOUND;
using SOLDIER_STATUS = Kinds::SOLDIER_STATUS;

// The finger, as far as the battlefield is concerned: a gesture that began on the head-up
// display is the display's own.
bool FingerHeldOnField() {
    return engine::Input::GetFinger() && !engine::Input::IsFingerOverUi();
}

bool FingerReleasedOnField() {
    return engine::Input::GetFingerUp() && !engine::Input::IsFingerOverUi();
}

}  // namespace

GunHand::GunHand(BattleContext& battle) : battle_(battle.shared_from_this()) {}

// ---- life -----------------------------------------------------------------------------

void GunHand::Awake() {
    camera_ = engine::Camera::main();
}

void GunHand::OnEnable() {
    ShowGauge();
    EventHub::OnMagazineReset.Subscribe(this, &GunHand::HandleReloadPressed);
}

void GunHand::Start() {
    SetUpGun();
    FillMagazine();
}

void GunHand::OnDisable() {
    // This also stops the reload sound. reloadLeft_ is kept, so RunReload starts the sound again
    // when an interrupted reload goes on.
    CancelInvoke();
    EventHub::OnMagazineReset.Unsubscribe(this, &GunHand::HandleReloadPressed);
}

void GunHand::Update() {
    if (!battle_->rules().playing()) return;
    const float dt = engine::Time::deltaTime();
    RunReload(dt);
    // Runs before the finger is read, so the frame that ends the wait can already aim and count
    // toward the next shot.
    if (shotWaitLeft_ > 0.0f) {
        shotWaitLeft_ -= dt;
        if (shotWaitLeft_ <= 0.0f) waiting_ = false;
    }
    if (FingerHeldOnField()) {
        ReadFinger(dt);
    } else if (FingerReleasedOnField()) {
        ReleaseFinger();
    }
}

// ---- the gun ----------------------------------------------------------------------------

void GunHand::TakeFigures(const GunData& gun) {
    // The countdown in ReadFinger uses this copy, while StartShotWait reads the record afresh.
    // With 0.2 seconds in both, a held finger waits 0.2, then counts down 0.2, and fires about
    // every 0.4 seconds.
    shotWait_ = gun.fTimeloadOfBullet;
    damage_ = gun.GetDamage(gun.State().eLevel);
    range_ = gun.fRangeOfBullet;
    bulletLook_.picture = engine::Resources::Load<engine::Sprite>(gun.sprBullet);
    bulletLook_.scale = gun.vScaleOfBullet;
}

GunData* GunHand::CurrentGun() const {
    return battle_->soldier().guns().currentRecord();
}

// ---- the magazine ---------------------------------------------------------------------

void GunHand::StartShotWait() {
    waiting_ = true;
    GunData* gun = CurrentGun();
    shotWaitLeft_ = gun ? gun->fTimeloadOfBullet : 0.0f;
}

void GunHand::StartReload() {
    reloading_ = true;
    reloadLeft_ = kReloadTime;
    battle_->hud().ShowReload(0.0f);
}

void GunHand::FillMagazine() {
    GunData* gun = CurrentGun();
    if (!gun) return;
    capacity_ = gun->iAmmoInMagazine;
    if (gun->State().bIsDefaultGun) {
        rounds_ = gun->iAmmoInMagazine;  // its stock is never counted
    } else if (gun->State().iCurrentAmmo >= 1) {
        // A stock of 12 with a magazine of 30 loads 12 rounds; a stock of 50 loads 30.
        rounds_ = std::min(gun->State().iCurrentAmmo, gun->iAmmoInMagazine);
    }
    reloading_ = false;
    ShowGauge();
    if (engine::Animator* a = animator.Get()) a->SetBool("isShooting", true);
}

void GunHand::HandleReloadPressed() {
    GunData* gun = CurrentGun();
    if (!gun) return;
    // The magazine in the gun is what is full or not; nothing else keeps its count.
    if (rounds_ >= gun->iAmmoInMagazine) {
        battle_->sounds().Play(SOUND::ui_cannot);
        return;
    }
    StartReload();
}

void GunHand::RunReload(float dt) {
    // reloadLeft_ above zero is what marks a reload to run, so hands that are not reloading leave
    // here.
    if (reloadLeft_ <= 0.0f) return;
    // This runs every frame of the reload; without the check, each frame would start another
    // repeating sound.
    if (!IsInvoking(kReloadSoundInvoke)) {
        InvokeRepeating(kReloadSoundInvoke, 0.01f, kReloadSoundPeriod,
                        [this] { battle_->sounds().Play(SOUND::sfx_reload); });
    }
    // The gun points straight ahead while it reloads.
    transform().SetRotation(0.0f);
    if (engine::Animator* a = animator.Get()) a->SetBool("isShooting", false);
    reloadLeft_ -= dt;
    if (reloadLeft_ <= 0.0f) {
        battle_->sounds().Play(SOUND::ui_cannot);
        // FillMagazine clears reloading_ before it calls ShowGauge, which would otherwise skip
        // drawing the full magazine.
        FillMagazine();
        CancelInvoke(kReloadSoundInvoke);
    } else {
        // Progress goes from 0 to 1: with 0.5 of the 2 seconds left, the gauge shows 0.75.
        battle_->hud().ShowReload(1.0f - reloadLeft_ / kReloadTime);
    }
}

void GunHand::ShowGauge() const {
    // A reload under way shows its own progress until the magazine is full again.
    if (reloading_) return;
    battle_->hud().ShowMagazine(rounds_, capacity_);
}

// ---- the finger -----------------------------------------------------------------------

void GunHand::ReadFinger(float dt) {
    // This stands before the early returns below, so a press goes on counting, and the soldier
    // goes on walking, while the gun waits or reloads. touching_ is set only once a press has
    // aimed on the field.
    if (walkCountdown_ > 0.0f && touching_) walkCountdown_ -= dt;
    // The press kept the finger's last point on the field: the soldier walks toward it.
    if (walkCountdown_ < 0.0f) WalkToward(aim_);

    if (battle_->rules().inputMode() != INPUT_TYPE::shooting) return;
    if (waiting_ || reloading_) return;
    if (battle_->supports().throwing()) return;

    engine::Camera* camera = camera_ ? camera_.Get() : engine::Camera::main();
    if (!camera) return;
    // Stored before the strip test, so a finger that slides into the strip no longer fires but
    // still guides the walk.
    aim_ = camera->ScreenToWorld(engine::Input::fingerPosition()).xy();
    if (aim_.x < kSoldierStrip) return;

    touching_ = true;
    TurnToward(aim_);
    // Zero has to pass: it is the value a fresh press starts with, and taking dt from it makes the
    // first shot due in this same frame.
    if (shotCountdown_ < 0.0f) return;
    shotCountdown_ -= dt;
    Soldier& soldier = battle_->soldier();
    if (!soldier.walking()) soldier.Play(SOLDIER_STATUS::idie);
    if (shotCountdown_ <= 0.0f) {
        if (!soldier.walking()) soldier.Play(SOLDIER_STATUS::shooting);
        Fire();
        // Set even when Fire was refused, so a gun with no stock is asked again only after
        // shotWait_ seconds, not every frame.
        shotCountdown_ = shotWait_;
    }
}

void GunHand::ReleaseFinger() {
    Soldier& soldier = battle_->soldier();
    soldier.Play(SOLDIER_STATUS::idie);
    // The next press may fire at once, but waiting_ is left alone, so quick taps still cannot beat
    // the gun's own wait.
    shotCountdown_ = 0.0f;
    soldier.SetWalking(false);
    touching_ = false;
    walkCountdown_ = kLongPress;
}

// From (0,0) to (1,1), d is (-1,-1), the cosine about -0.707 and its arc 135 degrees, which gives
// 45. The side is lost: a target at (-1,1) also gives 45. The clamp keeps rounding from pushing
// the cosine outside what acos accepts, and the length test avoids dividing by zero.
float GunHand::AngleTowards(engine::Vec2 from, engine::Vec2 to) {
    engine::Vec2 d = from - to;
    float length = d.Length();
    if (length <= 0.0f) return -90.0f;
    float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * engine::kRadToDeg - 90.0f;
}

engine::Vec2 GunHand::position() const {
    return transform().position().xy();
}

void GunHand::TurnToward(engine::Vec2 target) {
    transform().SetRotation(AngleTowards(position(), target));
}

void GunHand::WalkToward(engine::Vec2 finger) {
    Soldier& soldier = battle_->soldier();
    engine::Transform& body = soldier.transform();
    engine::Vec3 at = body.position();
    // Measured from where the soldier stands now, so he stops short of the finger: from height 0
    // toward a finger at 1.0 he halts near 0.5, after about 50 steps.
    if (std::abs(finger.y - at.y) <= kWalkDeadZone) {
        soldier.SetWalking(false);
        return;
    }
    soldier.SetWalking(true);
    // The soldier keeps his depth: only his height changes.
    engine::Vec2 goal{at.x, std::clamp(finger.y, kWalkLow, kWalkHigh)};
    engine::Vec2 step = engine::Vec2::MoveTowards(at.xy(), goal, kWalkStep);
    body.SetPosition({step.x, step.y, at.z});
}

// ---- what every shot shares ---------------------------------------------------------------

bool GunHand::BeginShot(Spend spend, Recoil recoil, WEAPON sound) {
    GunData* gun = CurrentGun();
    if (!battle_->rules().playing() || !gun) return false;
    GunData::Saved& state = gun->State();
    // The starting gun's stock is never counted, so a save that holds none leaves it firing.
    if (state.iCurrentAmmo <= 0 && !state.bIsDefaultGun) {
        EventHub::PostWeaponNoBullet(*gun);
        return false;
    }
    if (waiting_ || reloading_) return false;
    StartShotWait();
    // With NoneIfDefault the starting gun skips this whole block, so its magazine does not shrink
    // and its shots never start a reload.
    if (spend == Spend::Round || !state.bIsDefaultGun) {
        // The starting gun can never be restocked, so it never spends its stock: a dry
        // starting gun would leave the player with nothing to fire.
        if (!state.bIsDefaultGun) --state.iCurrentAmmo;
        --rounds_;
        if (rounds_ <= 0) StartReload();
    }
    // Posted after the stock is reduced, because the slot button reads the new count while
    // handling this event.
    EventHub::PostWeaponShot(*gun);
    // If the last round has just started a reload, ShowGauge returns early and the reload's
    // progress stays on display.
    ShowGauge();
    if (engine::GameObject* f = flash.Get()) {
        f->SetActive(false);  // a flash still burning starts again
        f->SetActive(true);
    }
    if (engine::Animator* a = animator.Get()) {
        if (recoil == Recoil::Clip) {
            a->Play(recoilClip, 0.0f);
        } else {
            a->Play(0, 0.0f);
        }
    }
    battle_->sounds().PlayGun(sound);
    return true;
}

engine::Vec2 GunHand::SpreadAim() const {
    return aim_ + engine::Random::insideUnitCircle() * kSpread;
}

engine::Vec2 GunHand::MuzzlePosition() const {
    const engine::GameObject* f = flash.Get();
    // Without a flash object, shots leave from the hand's own position.
    return f ? f->transform().position().xy() : position();
}

void GunHand::AnnounceIfEmpty() {
    GunData* gun = CurrentGun();
    // Meant to be called after BeginShot, which has already taken this shot's round from the
    // stock.
    if (gun && gun->State().iCurrentAmmo == 0) EventHub::PostWeaponNoBullet(*gun);
}

engine::GameObject* GunHand::TakeProjectile(Kinds::POOLING_OBJECT kind) {
    return battle_->pools().Take(kind);
}

void GunHand::SendBullet(Kinds::POOLING_OBJECT pool, WEAPON weapon, engine::Vec2 target,
                         float angle) {
    engine::GameObject* bullet = TakeProjectile(pool);
    if (!bullet) return;
    if (auto* flight = bullet->GetComponent<Bullet>()) {
        // Flight data goes in before activation, so the bullet's first active frame starts at the
        // muzzle with this shot's target and damage.
        flight->Fly(weapon, MuzzlePosition(), target, angle, range_, damage_, bulletLook_);
    }
    bullet->SetActive(true);
}

}  // namespace game

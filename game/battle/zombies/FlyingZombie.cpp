#include "game/battle/zombies/FlyingZombie.h"

#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/zombies/shots/ZombieShot.h"

namespace game {
namespace {

using E = Kinds;

}  // namespace

void FlyingZombie::Init() {
    vCurrentPos = transform().position();
    vTargetPos = GetTargetPos();
    if (!aniFly.empty()) PlayClip(aniFly);
    firstShot_ = engine::Random::Range(kFirstShotMin, kFirstShotMax);
    shotEvery_ = engine::Random::Range(kShotEveryMin, kShotEveryMax);
    CancelInvoke("Shot");
    StartShooting();
}

void FlyingZombie::OnEnable() {
    Zombie::OnEnable();
    if (ALIVE && !IsInvoking("Shot")) StartShooting();
}

void FlyingZombie::StartShooting() {
    // A released insect is shown in the frame of its release; its shots count from then.
    if (!isActiveAndEnabled()) return;
    InvokeRepeating("Shot", firstShot_, shotEvery_, [this] { Shot(); });
}

void FlyingZombie::Move() {
    engine::Vec2 at = engine::Vec2::MoveTowards(vCurrentPos.xy(), vTargetPos.xy(),
                                                fSpeedMove * engine::Time::deltaTime());
    if (at == vTargetPos.xy()) vTargetPos = GetTargetPos();
    vCurrentPos = {at.x, at.y, at.y};
    transform().SetPosition(vCurrentPos);
}

engine::Vec3 FlyingZombie::GetTargetPos() const {
    float x = engine::Random::Range(_targetXmin, _targetXmax);
    float y = engine::Random::Range(_targetYmin, _targetYmax);
    return {x, y, 0.0f};
}

void FlyingZombie::Shot() {
    if (fSpeedMove == 0.0f) return;  // frozen: this shot is lost, the cadence goes on
    if (DATA->eZombie == E::ZOMBIE::ruoi || DATA->eZombie == E::ZOMBIE::muoi) {
        BattleSounds::PlaySound(BattleSounds::SOUND::sfx_zombie_ruoi_shot);
    }
    engine::Vec2 muzzle = Muzzle();
    _targetposofbullet = {engine::Random::Range(kLandingXMin, kLandingXMax), muzzle.y};
    engine::GameObject* bullet = BattlePools::Take(E::POOLING_OBJECT::bullet_of_zombie);
    _bullet = bullet;
    if (!bullet) return;
    bullet->transform().SetPosition(engine::Vec3(muzzle, 0.0f));
    if (auto* shot = bullet->GetComponent<ZombieShot>()) {
        // The record's own damage: the insects carry no weapon to add to it.
        shot->SetBullet(DATA->eZombie, DATA->GetDamage(), _targetposofbullet, vScaleOfBullet,
                        sprBullet);
    }
    bullet->SetActive(true);
    if (!aniShot.empty()) PlayClip(aniShot);
}

engine::Vec2 FlyingZombie::Muzzle() const {
    if (const engine::GameObject* muzzle = m_TranOfOriginalBulletPos.Get()) {
        return muzzle->transform().position().xy();
    }
    return transform().position().xy();
}

}  // namespace game

/*
 * Flies an insect between random points while a repeating timer fires its shots. OnReleased picks
 * the first point and draws the shot times; Move heads for the target and draws a new one on
 * arrival. The timer runs apart from the movement, and StartShooting can be reached from either
 * OnReleased or OnEnable, whichever finds the insect both released and active.
 */
#include "game/battle/zombies/FlyingZombie.h"

#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/zombies/shots/ZombieShot.h"

namespace game {
namespace {

using E = Kinds;

}  // namespace

void FlyingZombie::OnReleased() {
    SetPosition(transform().position());
    SetTarget(PickFlightPoint());
    if (!flyClip.empty()) PlayClip(flyClip);
    firstShot_ = engine::Random::Range(kFirstShotMin, kFirstShotMax);
    shotEvery_ = engine::Random::Range(kShotEveryMin, kShotEveryMax);
    // Drops a repeat still running with older times, so the ones just drawn take effect.
    CancelInvoke("Shot");
    StartShooting();
}

void FlyingZombie::OnEnable() {
    Zombie::OnEnable();
    // Covers an insect released while inactive, whose StartShooting returned early. The IsInvoking
    // test keeps a second repeat from being added to a running one.
    if (alive() && !IsInvoking("Shot")) StartShooting();
}

void FlyingZombie::StartShooting() {
    // A released insect is shown in the frame of its release; its shots count from then.
    if (!isActiveAndEnabled()) return;
    InvokeRepeating("Shot", firstShot_, shotEvery_, [this] { Shoot(); });
}

void FlyingZombie::Move() {
    engine::Vec2 at = engine::Vec2::MoveTowards(position().xy(), target().xy(),
                                                speed() * engine::Time::deltaTime());
    // The reached point is still used for this frame, and the new target counts from the next.
    if (at == target().xy()) SetTarget(PickFlightPoint());
    SetPosition({at.x, at.y, at.y});
    transform().SetPosition(position());
}

engine::Vec3 FlyingZombie::PickFlightPoint() const {
    float x = engine::Random::Range(area.xMin, area.xMax);
    float y = engine::Random::Range(area.yMin, area.yMax);
    return {x, y, 0.0f};
}

void FlyingZombie::Shoot() {
    if (speed() == 0.0f) return;  // frozen: this shot is lost, the cadence goes on
    if (record().eZombie == E::ZOMBIE::ruoi || record().eZombie == E::ZOMBIE::muoi) {
        battle().sounds().Play(BattleSounds::SOUND::sfx_zombie_ruoi_shot);
    }
    engine::Vec2 from = MuzzlePosition();
    engine::Vec2 landing{engine::Random::Range(kLandingXMin, kLandingXMax), from.y};
    engine::GameObject* bullet = battle().pools().Take(E::POOLING_OBJECT::bullet_of_zombie);
    // With no bullet in the pool this shot is dropped, though its sound may have played; the
    // repeat goes on.
    if (!bullet) return;
    bullet->transform().SetPosition(engine::Vec3(from, 0.0f));
    if (auto* shot = bullet->GetComponent<ZombieShot>()) {
        // The record's own damage: the insects carry no weapon to add to it.
        shot->Aim(record().eZombie, record().GetDamage(), landing, shotScale, shotPicture);
    }
    // Activated last, so the shot already has its place, damage and landing point when it is
    // enabled.
    bullet->SetActive(true);
    if (!shotClip.empty()) PlayClip(shotClip);
}

engine::Vec2 FlyingZombie::MuzzlePosition() const {
    if (const engine::GameObject* m = muzzle.Get()) return m->transform().position().xy();
    return transform().position().xy();
}

}  // namespace game

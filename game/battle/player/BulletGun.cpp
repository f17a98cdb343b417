/*
 * Once BeginShot accepts the shot, a single spread point serves as both the landing point and the
 * heading, so the two agree.
 */
#include "game/battle/player/BulletGun.h"

#include "game/catalogue/GunData.h"

namespace game {

void BulletGun::Fire() {
    GunData* gun = CurrentGun();
    if (!gun || !BeginShot(Spend::Round, Recoil::Clip, gun->State().eWeapon)) return;
    engine::Vec2 target = SpreadAim();
    SendBullet(Kinds::POOLING_OBJECT::bullet, gun->State().eWeapon, target,
               AngleTowards(MuzzlePosition(), target));
    AnnounceIfEmpty();
}

}  // namespace game

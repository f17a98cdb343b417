#include "game/battle/player/BulletGun.h"

#include "game/catalogue/GunData.h"

namespace game {

void BulletGun::Shot() {
    GunData* gun = CurrentGun();
    if (!gun || !BeginShot(Spend::Round, Recoil::Clip, gun->State().eWeapon)) return;
    vTargetOfBullet = SpreadAim();
    aimAngle = AngleTowards(MuzzlePosition(), vTargetOfBullet);
    _bullet =
        SendBullet(Kinds::POOLING_OBJECT::bullet, gun->State().eWeapon, vTargetOfBullet, aimAngle);
    AnnounceIfEmpty();
}

}  // namespace game

#include "game/battle/player/BulletGun.h"

#include "game/catalogue/GunData.h"

namespace game {

void BulletGun::Fire() {
    GunData* gun = CurrentGun();
    if (!gun || !BeginShot(Spend::Round, Recoil::Clip, gun->DATA().eWeapon)) return;
    engine::Vec2 target = SpreadAim();
    SendBullet(Kinds::POOLING_OBJECT::bullet, gun->DATA().eWeapon, target,
               AngleTowards(MuzzlePosition(), target));
    AnnounceIfEmpty();
}

}  // namespace game

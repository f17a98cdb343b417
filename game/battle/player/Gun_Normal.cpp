/*
 * Fires for whichever gun is current, taking the kind from its data, so the gun is tested for null
 * before BeginShot needs that kind.
 */
#include "game/battle/player/Gun_Normal.h"

#include "game/catalogue/GunData.h"

namespace game {

void Gun_Normal::Shot() {
    GunData* gun = CurrentGun();
    if (!gun || !BeginShot(Spend::Round, Recoil::Clip, gun->DATA().eWeapon)) return;
    vTargetOfBullet = SpreadAim();
    fAngelZ = GetRoatateZ(MuzzlePosition(), vTargetOfBullet);
    _bullet = SendBullet(TheEnumManager::POOLING_OBJECT::bullet, gun->DATA().eWeapon,
                         vTargetOfBullet, fAngelZ);
    AnnounceIfEmpty();
}

}  // namespace game

/*
 * Fires one pellet once BeginShot agrees; a single spread point serves as both target and angle
 * source, so picture and flight match.
 */
#include "game/battle/player/Gun_Shotgun.h"

namespace game {

void Gun_Shotgun::Shot() {
    if (!BeginShot(Spend::NoneIfDefault, Recoil::Clip, WEAPON::shotgun)) return;
    vTargetOfBullet = SpreadAim();
    fAngelZ = GetRoatateZ(MuzzlePosition(), vTargetOfBullet);
    _bullet = SendBullet(TheEnumManager::POOLING_OBJECT::bullet_of_shotgun, WEAPON::shotgun,
                         vTargetOfBullet, fAngelZ);
}

}  // namespace game

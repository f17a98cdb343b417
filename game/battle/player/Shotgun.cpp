#include "game/battle/player/Shotgun.h"

namespace game {

void Shotgun::Shot() {
    if (!BeginShot(Spend::NoneIfDefault, Recoil::Clip, WEAPON::shotgun)) return;
    vTargetOfBullet = SpreadAim();
    aimAngle = AngleTowards(MuzzlePosition(), vTargetOfBullet);
    _bullet = SendBullet(Kinds::POOLING_OBJECT::bullet_of_shotgun, WEAPON::shotgun, vTargetOfBullet,
                         aimAngle);
}

}  // namespace game

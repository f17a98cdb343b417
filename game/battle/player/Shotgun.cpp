/*
 * Sends one pellet from the muzzle toward a spread aim point, unless BeginShot refuses the shot.
 */
#include "game/battle/player/Shotgun.h"

namespace game {

void Shotgun::Fire() {
    if (!BeginShot(Spend::NoneIfDefault, Recoil::Clip, WEAPON::shotgun)) return;
    engine::Vec2 target = SpreadAim();
    SendBullet(Kinds::POOLING_OBJECT::bullet_of_shotgun, WEAPON::shotgun, target,
               AngleTowards(MuzzlePosition(), target));
}

}  // namespace game

#include "game/battle/player/Gun_Shotgun.h"

#include "game/battle/player/Bullet.h"

namespace game {

void Gun_Shotgun::Shot() {
    if (!BeginShot(Spend::NoneIfDefault, Recoil::Clip, WEAPON::shotgun)) return;
    vTargetOfBullet = SpreadAim();
    fAngelZ = GetRoatateZ(MuzzlePosition(), vTargetOfBullet);
    _bullet = TakeProjectile(TheEnumManager::POOLING_OBJECT::bullet_of_shotgun);
    if (engine::GameObject* bullet = _bullet.Get()) {
        if (auto* flight = bullet->GetComponent<Bullet>()) {
            flight->SetBullet(WEAPON::shotgun, MuzzlePosition(), vTargetOfBullet, fAngelZ,
                              fRangeOfGBullet, iDamageOfGun, sprBullet, vScaleOfBullet);
        }
        bullet->SetActive(true);
    }
}

}  // namespace game

#include "game/battle/player/Gun_Normal.h"

#include "game/battle/player/Bullet.h"
#include "game/catalogue/GunData.h"

namespace game {

void Gun_Normal::Shot() {
    GunData* gun = CurrentGun();
    if (!gun || !BeginShot(Spend::Round, Recoil::Clip, gun->DATA().eWeapon)) return;
    vTargetOfBullet = SpreadAim();
    fAngelZ = GetRoatateZ(MuzzlePosition(), vTargetOfBullet);
    _bullet = TakeProjectile(TheEnumManager::POOLING_OBJECT::bullet);
    if (engine::GameObject* bullet = _bullet.Get()) {
        if (auto* flight = bullet->GetComponent<Bullet>()) {
            flight->SetBullet(gun->DATA().eWeapon, MuzzlePosition(), vTargetOfBullet, fAngelZ,
                              fRangeOfGBullet, iDamageOfGun, sprBullet, vScaleOfBullet);
        }
        bullet->SetActive(true);
    }
    AnnounceIfEmpty();
}

}  // namespace game

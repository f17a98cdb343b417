#include "game/battle/player/FlameGun.h"

#include "game/battle/player/Bullet.h"

namespace game {

void FlameGun::Shot() {
    if (!BeginShot(Spend::Round, Recoil::FirstState, WEAPON::firegun)) return;
    vTargetOfBullet = SpreadAim();
    _bullet = TakeProjectile(Kinds::POOLING_OBJECT::bullet_fire);
    if (engine::GameObject* bullet = _bullet.Get()) {
        if (auto* flight = bullet->GetComponent<Bullet>()) {
            flight->SetBullet(WEAPON::firegun, MuzzlePosition(), vTargetOfBullet, 0.0f,
                              fRangeOfGBullet, iDamageOfGun);
        }
        bullet->SetActive(true);
    }
    AnnounceIfEmpty();
}

}  // namespace game

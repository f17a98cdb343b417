/*
 * Throws one pooled flame per accepted shot, unturned at angle 0 and without a gun's picture.
 */
#include "game/battle/player/FlameGun.h"

#include "game/battle/player/Bullet.h"

namespace game {

void FlameGun::Fire() {
    if (!BeginShot(Spend::Round, Recoil::FirstState, WEAPON::firegun)) return;
    engine::Vec2 target = SpreadAim();
    if (engine::GameObject* flame = TakeProjectile(Kinds::POOLING_OBJECT::bullet_fire)) {
        if (auto* flight = flame->GetComponent<Bullet>()) {
            flight->Fly(WEAPON::firegun, MuzzlePosition(), target, 0.0f, range(), damage());
        }
        // Activated after Fly, so it does not wake where it last landed.
        flame->SetActive(true);
    }
    AnnounceIfEmpty();
}

}  // namespace game

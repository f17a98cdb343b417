/*
 * Lands an instant shot and draws lightning to it. SetUpGun makes the bolt once and Fire flashes
 * that same bolt for each shot.
 */
#include "game/battle/player/StunGun.h"

#include "game/battle/BattleContext.h"
#include "game/foundation/EventHub.h"

namespace game {

void StunGun::SetUpGun() {
    bolt_ = battle().Instantiate(boltTemplate_).GetComponent<LightningBolt>();
}

void StunGun::Fire() {
    if (!BeginShot(Spend::Round, Recoil::Clip, WEAPON::stun_gun)) return;
    engine::Vec2 from = MuzzlePosition();
    engine::Vec2 target = SpreadAim();
    // The bolt is just the picture: without it the shot still lands.
    if (LightningBolt* bolt = bolt_.Get()) {
        bolt->Flash({from.x, from.y, kBoltDepth}, {target.x, target.y, kBoltDepth});
    }
    EventHub::PostBulletCompleted(WEAPON::stun_gun, target, range(), damage());
    AnnounceIfEmpty();
}

}  // namespace game

#include "game/battle/player/StunGun.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/battle/player/LightningBolt.h"
#include "game/foundation/EventHub.h"

namespace game {

void StunGun::Init() {
    if (const engine::Prefab* lightning = engine::Resources::LoadPrefab(objElectricLine)) {
        line_renderer = engine::Instantiate(*lightning).GetComponent<LightningBolt>();
    }
}

void StunGun::Shot() {
    if (!BeginShot(Spend::Round, Recoil::Clip, WEAPON::stun_gun)) return;
    engine::Vec2 from = MuzzlePosition();
    engine::Vec2 aim = SpreadAim();
    vPosStart = {from.x, from.y, kBoltDepth};
    vTargetOfBullet = {aim.x, aim.y, kBoltDepth};
    if (LightningBolt* line = line_renderer.Get()) line->Shot(vPosStart, vTargetOfBullet);
    EventHub::PostBulletCompleted(WEAPON::stun_gun, aim, fRangeOfGBullet, iDamageOfGun);
    AnnounceIfEmpty();
}

}  // namespace game

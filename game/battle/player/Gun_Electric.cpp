/*
 * Init makes one lightning object that every shot reuses; Shot draws it and posts the landing
 * itself, as there is no bullet to do so.
 */
#include "game/battle/player/Gun_Electric.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/battle/player/ElectricLine.h"
#include "game/foundation/TheEventManager.h"

namespace game {

void Gun_Electric::Init() {
    if (const engine::Prefab* lightning = engine::Resources::LoadPrefab(objElectricLine)) {
        line_renderer = engine::Instantiate(*lightning).GetComponent<ElectricLine>();
    }
}

void Gun_Electric::Shot() {
    if (!BeginShot(Spend::Round, Recoil::Clip, WEAPON::stun_gun)) return;
    engine::Vec2 from = MuzzlePosition();
    engine::Vec2 aim = SpreadAim();
    vPosStart = {from.x, from.y, kBoltDepth};
    vTargetOfBullet = {aim.x, aim.y, kBoltDepth};
    // Without a lightning template the line is null and only the drawing is skipped: the landing
    // is still posted with the same aim point.
    if (ElectricLine* line = line_renderer.Get()) line->Shot(vPosStart, vTargetOfBullet);
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::stun_gun, aim, fRangeOfGBullet,
                                                 iDamageOfGun);
    AnnounceIfEmpty();
}

}  // namespace game

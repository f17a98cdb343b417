/*
 * Effects shared by the lobbed shots: the burst, the smoke trail and the choice of a landing
 * point.
 */
#include "game/battle/zombies/shots/ShellEffects.h"

#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

using POOL = Kinds::POOLING_OBJECT;

void ShowPooled(BattleContext& battle, POOL kind, engine::Vec2 at) {
    // When the pool gives nothing the effect is left out, while the blow on the line still counts.
    if (engine::GameObject* effect = battle.pools().Take(kind)) {
        effect->transform().SetPosition(engine::Vec3(at, 0.0f));
        effect->SetActive(true);
    }
}

}  // namespace

void BurstShell(BattleContext& battle, float damage, engine::Vec2 at) {
    EventHub::PostZombieAttack(damage);
    ShowPooled(battle, POOL::main_exploison, at);
    battle.sounds().Play(BattleSounds::SOUND::sfx_explosion_grenade);
}

void LeaveSmoke(BattleContext& battle, float& smokeTimer, engine::Vec2 at) {
    // The caller keeps the timer, so each shell has its own rhythm. The frame that brings it to
    // zero or below leaves no puff; the next call does.
    if (smokeTimer > 0.0f) {
        smokeTimer -= engine::Time::deltaTime();
        return;
    }
    ShowPooled(battle, POOL::smock_of_bazoka, at);
    smokeTimer = kSmokeEvery;
}

engine::Vec2 ArcLandingPoint() {
    // Targets fall in an area 1.9 wide and 5 high.
    float x = engine::Random::Range(-8.5f, -6.6f);
    float y = engine::Random::Range(-1.0f, 4.0f);
    return {x, y};
}

}  // namespace game

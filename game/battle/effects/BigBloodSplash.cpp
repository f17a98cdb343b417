/*
 * Runs one routine that places pooled splashes around the centre noted in Awake, then destroys its
 * own object.
 */
#include "game/battle/effects/BigBloodSplash.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"

namespace game {

BigBloodSplash::BigBloodSplash(BattleContext& battle, int splashes)
    : battle_(battle.shared_from_this()), splashes_(splashes) {}

engine::Routine BigBloodSplash::Splash() {
    for (int i = 0; i < splashes_; ++i) {
        engine::GameObject* blood =
            battle_->pools().Take(Kinds::POOLING_OBJECT::zombie_blood_exploison);
        // An empty pool skips the pause as well as the splash, so the remaining turns run on at
        // once and the effect ends sooner.
        if (!blood) continue;
        engine::Vec2 at = centre_ + engine::Random::insideUnitCircle() * kSpread;
        blood->transform().SetPosition(engine::Vec3(at, 0.0f));
        blood->SetActive(true);
        battle_->sounds().ZombieBurst();
        co_await engine::WaitForSeconds{kPause};
    }
    engine::Destroy(&gameObject());
}

}  // namespace game

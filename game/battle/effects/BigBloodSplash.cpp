#include "game/battle/effects/BigBloodSplash.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSounds.h"

namespace game {

engine::Routine BigBloodSplash::Splash() {
    for (int i = 0; i < NumberOfBlood; ++i) {
        engine::GameObject* blood =
            BattlePools::Take(Kinds::POOLING_OBJECT::zombie_blood_exploison);
        if (!blood) continue;
        _blood = blood;
        vTempPos = vCurrentPos + engine::Random::insideUnitCircle() * kSpread;
        blood->transform().SetPosition(engine::Vec3(vTempPos, 0.0f));
        blood->SetActive(true);
        BattleSounds::ZombieExplosion();
        co_await engine::WaitForSeconds{kPause};
    }
    engine::Destroy(&gameObject());
}

}  // namespace game

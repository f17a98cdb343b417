#include "game/scenario/ScenarioLinks.h"

#include "game/services/GameServices.h"

namespace game {

engine::Ref<ScenarioLinks> ScenarioLinks::Instance;

void ScenarioLinks::Awake() {
    Instance = this;
}

const BattleState* ScenarioLinks::battle() const {
    return services_.battle();
}

}  // namespace game

#include "game/scenario/ScenarioLinks.h"

#include "game/catalogue/PersistentInstance.h"
#include "game/services/GameServices.h"

namespace game {

engine::Ref<ScenarioLinks> ScenarioLinks::Instance;

void ScenarioLinks::Awake() {
    TakePersistentInstance(Instance, *this);
}

const BattleState* ScenarioLinks::battle() const {
    return services_.battle();
}

}  // namespace game

/*
 * Offers itself as the shared Instance when it awakes, and asks the services for the battle on
 * each call.
 */
#include "game/scenario/TheScenarioManager.h"

#include "game/catalogue/PersistentInstance.h"
#include "game/services/GameServices.h"

namespace game {

engine::Ref<TheScenarioManager> TheScenarioManager::Instance;

void TheScenarioManager::Awake() {
    TakePersistentInstance(Instance, *this);
}

const BattleState* TheScenarioManager::battle() const {
    return services_.battle();
}

}  // namespace game

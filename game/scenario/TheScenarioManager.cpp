/*
 * Awake claims Instance through TakePersistentInstance, the same helper TheUiManager uses for its
 * own.
 */
#include "game/scenario/TheScenarioManager.h"

#include "game/catalogue/PersistentInstance.h"

namespace game {

engine::Ref<TheScenarioManager> TheScenarioManager::Instance;

void TheScenarioManager::Awake() {
    TakePersistentInstance(Instance, *this);
}

}  // namespace game

#include "game/scenario/TheScenarioManager.h"

namespace game {

engine::Ref<TheScenarioManager> TheScenarioManager::Instance;

void TheScenarioManager::Awake() {
    Instance = this;
}

}  // namespace game

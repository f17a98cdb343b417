#include "game/scenario/ScenarioLinks.h"

namespace game {

engine::Ref<ScenarioLinks> ScenarioLinks::Instance;

void ScenarioLinks::Awake() {
    Instance = this;
}

}  // namespace game

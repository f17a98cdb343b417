/*
 * Makes the component the shared instance on waking, through the persistent-instance helper.
 */
#include "game/scenario/ScenarioLinks.h"

#include "game/catalogue/PersistentInstance.h"

namespace game {

engine::Ref<ScenarioLinks> ScenarioLinks::Instance;

void ScenarioLinks::Awake() {
    TakePersistentInstance(Instance, *this);
}

}  // namespace game

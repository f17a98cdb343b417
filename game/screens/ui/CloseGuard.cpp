#include "game/screens/ui/CloseGuard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace game::ui {

void CloseGuard::OnDisable() {
    // A board that goes with its scene uncovers nothing the player could tap.
    if (gameObject().IsBeingDestroyed()) return;
    if (engine::UiSystem* ui = engine::UiSystem::Current()) {
        ui->RefusePressesFor(kGuardSeconds);
    }
}

}  // namespace game::ui

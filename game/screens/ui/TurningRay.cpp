/*
 * Subtracts a fixed step from the rotation each frame; a full turn takes 1800 frames.
 */
#include "game/screens/ui/TurningRay.h"

#include "engine/core/Transform.h"

namespace game::ui {

void TurningRay::Update() {
    transform().SetLocalRotation(transform().localRotation() - kDegreesPerFrame);
}

}  // namespace game::ui

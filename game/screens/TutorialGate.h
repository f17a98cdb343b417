#pragma once
// What the screens ask of the tutorial before they act. While a new player's tutorial shows a
// step, only a press on the step's target may act; while it has not finished a sequence, the
// screens keep the parts of themselves that sequence must not be distracted from locked. With
// no tutorial running every press acts and nothing is locked.

#include "game/foundation/ClassEnums.h"

namespace game {

class TutorialGate {
public:
    using TUTORIAL = vocab::TutorialManager::TUTORIAL;

    // Whether a press on a guarded button may act now.
    [[nodiscard]] static bool Allows();
    // Whether a tutorial runs and has not yet completed `tutorial`.
    [[nodiscard]] static bool Pending(TUTORIAL tutorial);
};

}  // namespace game

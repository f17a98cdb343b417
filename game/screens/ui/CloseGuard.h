#pragma once
// On a board that can close (a popup, a service's window): as it closes, the presses of the
// next moment reach nothing. A player who taps twice on a claim or close button means the
// board, not the spend button that the board hid; the second tap lands once the board is gone
// and is spared. Its finger must lift and press again after the guard.
//
// A double tap's second touch follows the first within about a quarter of a second; a player
// who means a new tap first looks at what the board uncovered, which takes longer. So the
// guard is 0.3 s of real time (a paused battle's stopped clock does not stretch it).

#include "engine/core/Component.h"

namespace game::ui {

class CloseGuard final : public engine::Component {
public:
    static constexpr float kGuardSeconds = 0.3f;

    void OnDisable() override;
};

}  // namespace game::ui

#pragma once
// What the battle asks of the screen manager, in one place: its popups (pause, victory, game
// over) and whether a popup or a scene change is under way. Without a screen manager (a test
// of the battle alone) nothing is shown and nothing is under way.

#include "game/foundation/ClassEnums.h"

namespace game {

class BattleScreens {
public:
    using POP_UP = vocab::TheUiManager::POP_UP;

    BattleScreens() = delete;

    static void ShowPopup(POP_UP _popup);
    // After `_timedelay` seconds of game time.
    static void ShowPopup(POP_UP _popup, float _timedelay);
    // Any popup but the loading cover is showing.
    [[nodiscard]] static bool IsShowingAnyPopup();
    // A scene change has been asked for and the new scene is not announced yet.
    [[nodiscard]] static bool IsLoadingScene();
};

}  // namespace game

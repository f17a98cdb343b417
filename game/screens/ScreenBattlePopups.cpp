#include "game/screens/ScreenBattlePopups.h"

#include "game/screens/ScreenManager.h"

namespace game {

void ScreenBattlePopups::Show(POP_UP popup, float delay) {
    if (delay > 0.0f) {
        screens_.ShowPopup(popup, delay);
    } else {
        screens_.ShowPopup(popup);
    }
}

bool ScreenBattlePopups::AnythingOverTheBattle() const {
    return screens_.isShowing() || screens_.bLoadingScene;
}

}  // namespace game

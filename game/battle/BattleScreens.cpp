/*
 * Shows no popup and reports none showing and no scene loading, whatever it is asked.
 */
#include "game/battle/BattleScreens.h"

namespace game {

void BattleScreens::ShowPopup(POP_UP /*_popup*/) {}

void BattleScreens::ShowPopup(POP_UP /*_popup*/, float /*_timedelay*/) {}

bool BattleScreens::IsShowingAnyPopup() {
    return false;
}

bool BattleScreens::IsLoadingScene() {
    return false;
}

}  // namespace game

/*
 * Forwards a battle's popup requests to the popup stack.
 */
#include "game/screens/ScreenBattlePopups.h"

#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/services/GameServices.h"

namespace game {

void ScreenBattlePopups::Show(POP_UP popup, float delay) {
    if (delay > 0.0f) {
        services_.popups().ShowLater(popup, delay);
    } else {
        services_.popups().Show(popup);
    }
}

bool ScreenBattlePopups::AnythingOverTheBattle() const {
    // AnyShowing leaves out the loading fade, so a scene change has to be asked about separately.
    return services_.popups().AnyShowing() || services_.scenes().IsChanging();
}

}  // namespace game

/*
 * Passes reward requests on to the one reward popup, raising it through the popup stack before its
 * content is set; the doubled-gems query and the video offer go straight to it without showing it.
 */
#include "game/screens/RewardRoute.h"

#include "game/screens/PopupStack.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/services/GameServices.h"

namespace game {

void RewardRoute::Show(const RewardData* reward) {
    services_.popups().Show(PopupStack::POP_UP::reward);
    popup_.Put(reward);
}

void RewardRoute::DoubleVictoryGems() {
    services_.popups().Show(PopupStack::POP_UP::reward);
    popup_.DoubleVictoryGems();
}

bool RewardRoute::VictoryGemsDoubled() const {
    return popup_.VictoryGemsDoubled();
}

void RewardRoute::OfferDoubleVideo(std::function<void()> watch, std::function<bool()> ready) {
    popup_.OfferDoubleVideo(std::move(watch), std::move(ready));
}

}  // namespace game

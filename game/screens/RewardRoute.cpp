#include "game/screens/RewardRoute.h"

#include "engine/core/GameObject.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/services/GameServices.h"

namespace game {

void RewardRoute::Awake() {
    // A second set of managers (a scene that brings its own) is on its way out.
    if (gameObject().IsBeingDestroyed()) return;
    live_ = true;
    FillLinks();
}

void RewardRoute::OnDestroy() {
    if (!live_) return;
    GameLinks& links = services_.progress().LINKS;
    links.showReward = nullptr;
    links.victoryGemDoubled = nullptr;
}

void RewardRoute::FillLinks() {
    GameLinks& links = services_.progress().LINKS;
    engine::Ref<RewardRoute> self(this);
    links.showReward = [self](const RewardData* reward) {
        if (self) self->Show(reward);
    };
    links.victoryGemDoubled = [self] { return self && self->VictoryGemsDoubled(); };
}

void RewardRoute::Show(const RewardData* reward, std::function<bool()> claim) {
    services_.popups().Show(PopupStack::POP_UP::reward);
    popup_.Put(reward, std::move(claim));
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

#include "game/content/VideoRewardPopup.h"

#include "engine/core/Ref.h"
#include "game/monetization/AdManager.h"
#include "game/screens/RewardRoute.h"
#include "game/services/GameServices.h"

namespace game {

void VideoRewardPopup::OfferDoubleGems(AdManager& ads) {
    // Only while the ad manager runs: a manager switched off (the end of the run) offers none.
    auto running = [ads = engine::Ref<AdManager>(&ads)] {
        return ads && ads->isActiveAndEnabled() ? ads.Get() : nullptr;
    };
    services_.rewards().OfferDoubleVideo(
        [running] {
            if (AdManager* manager = running())
                manager->WatchRewardedVideo(AdManager::REWARED_VIDEO::x2Gem);
        },
        [running] {
            AdManager* manager = running();
            return manager && manager->IsRewardedVideoReady();
        });
}

void VideoRewardPopup::ShowVideoReward(const RewardData* reward) {
    services_.rewards().Show(reward);
}

void VideoRewardPopup::DoubleVictoryGems() {
    services_.rewards().DoubleVictoryGems();
}

}  // namespace game

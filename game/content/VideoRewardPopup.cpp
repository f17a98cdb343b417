#include "game/content/VideoRewardPopup.h"

#include "game/monetization/AdManager.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/popups/RewardPopup.h"

namespace game {

VideoRewardPopup::VideoRewardPopup(ScreenManager& screens, RewardPopup& popup)
    : screens_(screens), popup_(popup) {}

void VideoRewardPopup::OfferDoubleGems(AdManager& ads) {
    // Only while the ad manager runs: a manager switched off (the end of the run) offers none.
    auto running = [ads = engine::Ref<AdManager>(&ads)] {
        return ads && ads->isActiveAndEnabled() ? ads.Get() : nullptr;
    };
    popup_.watchDoubleVideo = [running] {
        if (AdManager* manager = running())
            manager->WatchRewardedVideo(AdManager::REWARED_VIDEO::x2Gem);
    };
    popup_.doubleVideoReady = [running] {
        AdManager* manager = running();
        return manager && manager->IsRewardedVideoReady();
    };
}

void VideoRewardPopup::ShowVideoReward(const RewardData* reward) {
    screens_.ShowPopup(ScreenManager::POP_UP::reward);
    RewardPopup::SetReward(reward);
}

void VideoRewardPopup::DoubleVictoryGems() {
    screens_.ShowPopup(ScreenManager::POP_UP::reward);
    RewardPopup::GetX2Gem();
}

}  // namespace game

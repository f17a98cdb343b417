#pragma once
// The reward popup as the offers' place to pay a watched video: it comes up with the reward
// the video pays, or doubles the victory gems on it; and the popup's double-gem offer is a
// video of the ad manager's while the ad manager runs. It lives on the managers' object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/monetization/VideoRewards.h"

namespace game {

class AdManager;
class RewardPopup;
class ScreenManager;

class VideoRewardPopup final : public engine::Component, public VideoRewards {
public:
    VideoRewardPopup(ScreenManager& screens, RewardPopup& popup);

    // The popup's double-gem offer asks `ads` for its video.
    void OfferDoubleGems(AdManager& ads);

    void ShowVideoReward(const RewardData* reward) override;
    void DoubleVictoryGems() override;

private:
    ScreenManager& screens_;
    RewardPopup& popup_;
};

}  // namespace game

#pragma once
// The reward popup as the offers' place to pay a watched video: it comes up with the reward
// the video pays, or doubles the victory gems on it, through the screens' reward route; and the
// popup's double-gem offer is a video of the ad manager's while the ad manager runs. It lives
// on the managers' object.

#include "engine/core/Component.h"
#include "game/monetization/VideoRewards.h"

namespace game {

class AdManager;
class GameServices;

class VideoRewardPopup final : public engine::Component, public VideoRewards {
public:
    explicit VideoRewardPopup(GameServices& services) : services_(services) {}

    // The popup's double-gem offer asks `ads` for its video.
    void OfferDoubleGems(AdManager& ads);

    void ShowVideoReward(const RewardData* reward) override;
    void DoubleVictoryGems() override;

private:
    GameServices& services_;
};

}  // namespace game

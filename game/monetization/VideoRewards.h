#pragma once
// Where a watched rewarded video's reward goes: the ad manager knows what a video pays, the
// screens above it show it (on the reward popup, which pays it when the player takes it). The
// screens' side gives the ad manager one of these when the game's managers are made.

#include "game/catalogue/RewardData.h"

namespace game {

class VideoRewards {
public:
    virtual ~VideoRewards() = default;

    // A watched video pays `reward` (none: the popup comes up empty).
    virtual void ShowVideoReward(const RewardData* reward) = 0;
    // The double-gem video was watched: the victory gems on the reward popup are doubled.
    virtual void DoubleVictoryGems() = 0;
};

}  // namespace game

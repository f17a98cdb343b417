#pragma once
// What taking a reward pays into the player's record: gems for the free-gem video, the
// victories and the check-in's gem days; supports for the video gifts and the check-in's
// support days (the day's member names what it pays: ..._grenade, ..._freeze, ...); nothing
// for an unlock, whose reward is the unlock itself.

#include "game/catalogue/RewardData.h"
#include "game/progress/PlayerData.h"

namespace game {

class RewardPayment {
public:
    // Pays `reward` into `player`: a victory reward pays `victoryGem`, twice when `doubled`
    // (the double-gem video was watched). False when the reward pays nothing.
    static bool Pay(const RewardData& reward, PlayerData& player, int victoryGem, bool doubled);
};

}  // namespace game

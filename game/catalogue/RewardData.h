#pragma once
// Anything the game hands out: video gifts, unlocks, victory gems and the check-in days, with
// the code that pays it into the player data.

#include <string>

#include "game/foundation/Kinds.h"

namespace game {

class RewardData {
public:
    // The fewest gems a victory pays, however little of the defence line is left.
    static constexpr int kMinimumVictoryGem = 10;

    // Pays the reward into the player data and saves (the reward popup calls it when the
    // player takes the reward).
    void GetReward() const;
    // The same, with a victory reward worth `victoryGem` before any doubling: the reward popup
    // counts the gems while the battle still stands and pays them whenever the player takes
    // them. Other rewards pay as above.
    void GetReward(int victoryGem) const;
    // One of the three victory rewards, whose gems follow the defence line.
    [[nodiscard]] bool IsVictoryReward() const;
    // The gems this victory reward is worth in the battle that has just ended.
    [[nodiscard]] int GetVictoryGem() const;
    // The same for a defence line of which `defenseShare` (0..1) is left.
    [[nodiscard]] int GetVictoryGem(float defenseShare) const;

    Kinds::REWARD eReward = Kinds::REWARD::ads_free_gem;
    std::string sprIcon;
    // Gems, items, or the base amount of a victory reward.
    int iValue = 0;
    std::string strContent;
};

}  // namespace game

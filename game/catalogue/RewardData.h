#pragma once
// Anything the game hands out: video gifts, unlocks, victory gems and the check-in days. What
// taking one pays into the player's record is RewardPayment's (game/progress).

#include <optional>
#include <string>

#include "game/foundation/Kinds.h"

namespace game {

class RewardData {
public:
    // The fewest gems a victory pays, however little of the defence line is left.
    static constexpr int kMinimumVictoryGem = 10;

    // One of the three victory rewards, whose gems follow the defence line.
    [[nodiscard]] bool IsVictoryReward() const;
    // Whether taking it pays anything: an unlock's reward is the unlock itself.
    [[nodiscard]] bool Pays() const;
    // The gems this victory reward is worth with `defenseShare` (0..1) of the defence line
    // left; with no line standing (nothing), the minimum, and the log says so.
    [[nodiscard]] int GetVictoryGem(std::optional<float> defenseShare) const;

public:
    Kinds::REWARD eReward = Kinds::REWARD::ads_free_gem;
    std::string sprIcon;
    // Gems, items, or the base amount of a victory reward.
    int iValue = 0;
    std::string strContent;
};

}  // namespace game

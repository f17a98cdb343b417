/*
 * Tells which rewards pay out and scales victory gems by the share of the defence line left.
 */
#include "game/catalogue/RewardData.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/catalogue/SingleFloat.h"

namespace game {

using REWARD = Kinds::REWARD;

bool RewardData::IsVictoryReward() const {
    return eReward == REWARD::victory_gem_easy || eReward == REWARD::victory_gem_normal ||
           eReward == REWARD::victory_gem_nightmate;
}

bool RewardData::Pays() const {
    const int value = EnumValue(eReward);
    // The test relies on enum order: the values from unlock_gun_shotgun to unlock_defense_thorn
    // are treated as unlocks.
    return value >= 0 && value < EnumCount<REWARD>() &&
           !(value >= EnumValue(REWARD::unlock_gun_shotgun) &&
             value <= EnumValue(REWARD::unlock_defense_thorn));
}

int RewardData::GetVictoryGem(std::optional<float> defenseShare) const {
    if (!defenseShare) {
        engine::Log::Warning("REWARD: no defence line is standing; the victory pays ",
                             kMinimumVictoryGem, " gems");
        return kMinimumVictoryGem;
    }
    // With iValue 30, a share of 0.5 pays 15, while 0.25 gives 7.5, truncated to 7 and then raised
    // to 10.
    return std::max(TruncateToInt(Single(iValue) * *defenseShare), kMinimumVictoryGem);
}

}  // namespace game

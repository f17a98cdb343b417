/*
 * Turns one reward into additions to the gem count or to the support entries, each made through
 * PlayerDataLimits::Add with its own limit. Pay chooses by the reward's member; check-in days are
 * sorted further by the ending of their name. The result comes from the reward's own Pays, not
 * from what was added, so a missing support entry does not change it.
 */
#include "game/progress/RewardPayment.h"

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/platform/Log.h"
#include "game/progress/PlayerDataLimits.h"

namespace game {
namespace {

using REWARD = Kinds::REWARD;
using SUPPORT = Kinds::SUPPORT;

// What a check-in day pays is named at the end of its member: ..._gem, ..._grenade, ...
std::optional<SUPPORT> CheckInSupport(REWARD reward) {
    // The day's number plays no part: check_in_d1_gem matches none of the four endings, yields
    // nothing and is therefore paid in gems. A new kind of support day needs its ending here, or
    // it would be paid in gems too.
    std::string_view name = EnumName(reward);
    if (name.ends_with("_grenade")) return SUPPORT::grenade;
    if (name.ends_with("_freeze")) return SUPPORT::freeze;
    if (name.ends_with("_bigbomb")) return SUPPORT::big_bomb;
    if (name.ends_with("_poison")) return SUPPORT::poison;
    return std::nullopt;
}

void AddSupport(PlayerData& player, SUPPORT support, int amount) {
    // The entry is changed in place inside the player's record.
    if (SupportData::Saved* held = player.GetSupport(support)) {
        held->iCurrentValue =
            PlayerDataLimits::Add(held->iCurrentValue, amount, PlayerDataLimits::kSupports);
        return;
    }
    engine::Log::Warning("REWARD: the player data holds no ", EnumName(support),
                         " entry; nothing added");
}

void AddGems(PlayerData& player, int gems) {
    player.iGem = PlayerDataLimits::Add(player.iGem, gems, PlayerDataLimits::kGems);
}

void AddOneOfEach(PlayerData& player, std::initializer_list<SUPPORT> supports) {
    for (SUPPORT support : supports)
        AddSupport(player, support, 1);
}

}  // namespace

bool RewardPayment::Pay(const RewardData& reward, PlayerData& player, int victoryGem,
                        bool doubled) {
    const bool pays = reward.Pays();
    switch (reward.eReward) {
        case REWARD::ads_free_gem:
            AddGems(player, reward.iValue);
            break;
        case REWARD::ads_gift_pack_1:
            // Gift packs give one of each listed support; the reward's iValue is not used.
            AddOneOfEach(player, {SUPPORT::grenade});
            break;
        case REWARD::ads_gift_pack_2:
            AddOneOfEach(player, {SUPPORT::poison, SUPPORT::freeze});
            break;
        case REWARD::ads_gift_pack_3:
            AddOneOfEach(player, {SUPPORT::big_bomb, SUPPORT::poison, SUPPORT::grenade});
            break;
        case REWARD::ads_gift_pack_4:
            AddOneOfEach(player,
                         {SUPPORT::big_bomb, SUPPORT::poison, SUPPORT::freeze, SUPPORT::grenade});
            break;
        case REWARD::victory_gem_easy:
        case REWARD::victory_gem_normal:
        case REWARD::victory_gem_nightmate:
            // Doubling goes through the limited addition as well: 50 gems become Add(50, 50), and
            // only then are they added to the player's own.
            AddGems(player,
                    doubled ? PlayerDataLimits::Add(victoryGem, victoryGem, PlayerDataLimits::kGems)
                            : victoryGem);
            break;
        default:
            // Relies on the order of the enumeration: a member numbered below check_in_d1_gem
            // without a case above pays nothing here, while one at or after it is treated as a
            // check-in day.
            if (EnumValue(reward.eReward) < EnumValue(REWARD::check_in_d1_gem) || !pays) break;
            if (std::optional<SUPPORT> support = CheckInSupport(reward.eReward)) {
                AddSupport(player, *support, reward.iValue);
            } else {
                AddGems(player, reward.iValue);
            }
            break;
    }
    return pays;
}

}  // namespace game

#include "game/catalogue/RewardData.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/platform/Log.h"
#include "game/catalogue/SingleFloat.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using REWARD = Kinds::REWARD;
using SUPPORT = Kinds::SUPPORT;

// What a check-in day pays is named at the end of its member: ..._gem, ..._grenade, ...
std::optional<SUPPORT> CheckInSupport(REWARD reward) {
    std::string_view name = EnumName(reward);
    if (name.ends_with("_grenade")) return SUPPORT::grenade;
    if (name.ends_with("_freeze")) return SUPPORT::freeze;
    if (name.ends_with("_bigbomb")) return SUPPORT::big_bomb;
    if (name.ends_with("_poison")) return SUPPORT::poison;
    return std::nullopt;
}

void AddSupport(PlayerData& player, SUPPORT support, int amount) {
    if (SupportData::Saved* held = player.GetSupport(support)) {
        held->iCurrentValue += amount;
        return;
    }
    engine::Log::Warning("REWARD: the player data holds no ", EnumName(support),
                         " entry; nothing added");
}

void AddOneOfEach(PlayerData& player, std::initializer_list<SUPPORT> supports) {
    for (SUPPORT support : supports)
        AddSupport(player, support, 1);
}

}  // namespace

void RewardData::GetReward() const {
    GetReward(IsVictoryReward() ? GetVictoryGem() : 0);
}

bool RewardData::IsVictoryReward() const {
    return eReward == REWARD::victory_gem_easy || eReward == REWARD::victory_gem_normal ||
           eReward == REWARD::victory_gem_nightmate;
}

void RewardData::GetReward(int victoryGem) const {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    if (!manager) return;
    PlayerData& player = manager->Record();
    const int value = EnumValue(eReward);
    const bool pays = value >= 0 && value < EnumCount<REWARD>() &&
                      !(value >= EnumValue(REWARD::unlock_gun_shotgun) &&
                        value <= EnumValue(REWARD::unlock_defense_thorn));
    if (pays && manager->LINKS.playSound) {
        manager->LINKS.playSound(vocab::SoundPlayer::SOUND::ui_purchase);
    }
    switch (eReward) {
        case REWARD::ads_free_gem:
            player.iGem += iValue;
            break;
        case REWARD::ads_gift_pack_1:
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
        case REWARD::victory_gem_nightmate: {
            bool doubled = manager->LINKS.victoryGemDoubled && manager->LINKS.victoryGemDoubled();
            player.iGem += victoryGem * (doubled ? 2 : 1);
            break;
        }
        default:
            if (value < EnumValue(REWARD::check_in_d1_gem) || !pays) break;
            if (std::optional<SUPPORT> support = CheckInSupport(eReward)) {
                AddSupport(player, *support, iValue);
            } else {
                player.iGem += iValue;
            }
            break;
    }
    manager->ProgressChanged();
}

int RewardData::GetVictoryGem() const {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    std::optional<float> share;
    if (manager && manager->LINKS.defenseShare) share = manager->LINKS.defenseShare();
    if (!share) {
        engine::Log::Warning("REWARD: no defence line is standing; the victory pays ",
                             kMinimumVictoryGem, " gems");
        return kMinimumVictoryGem;
    }
    return GetVictoryGem(*share);
}

int RewardData::GetVictoryGem(float defenseShare) const {
    return std::max(TruncateToInt(Single(iValue) * defenseShare), kMinimumVictoryGem);
}

}  // namespace game

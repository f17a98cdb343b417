/*
 * Takes over the designer's lists and builds the check-in calendar from them once, on
 * construction. The lookups share one first-match search, so a missing key gives nullptr.
 */
#include "game/catalogue/GameCatalogue.h"

#include "game/catalogue/FirstWith.h"

namespace game {

GameCatalogue::GameCatalogue(Design design, const std::vector<Kinds::REWARD>& checkInDays)
    : eMode(design.eMode),
      LIST_INFO_GAME(std::move(design.LIST_INFO_GAME)),
      PRICE_CONFIG(design.PRICE_CONFIG),
      prefabTUTORIAL_SYSTEM(std::move(design.prefabTUTORIAL_SYSTEM)),
      TOTAL_LEVEL_IN_GAME(design.TOTAL_LEVEL_IN_GAME),
      LIST_IAP_CONFIG_FILE(std::move(design.LIST_IAP_CONFIG_FILE)),
      LIST_REWARD(std::move(design.LIST_REWARD)) {
    for (Kinds::REWARD day : checkInDays) {
        // The calendar holds copies of the records. A day whose reward has no record is left out
        // and later days move up: with days A, B, C and no record for B, C becomes the second
        // entry.
        if (const RewardData* reward = GetReward(day)) calendar_.push_back(*reward);
    }
}

const InfoGame* GameCatalogue::GetGameInfo(Kinds::PLATFROM platform) const {
    return FirstWith(LIST_INFO_GAME, &InfoGame::ePlatform, platform);
}

const RewardData* GameCatalogue::GetReward(Kinds::REWARD reward) const {
    return FirstWith(LIST_REWARD, &RewardData::eReward, reward);
}

const ShopData* GameCatalogue::GetGemPack(Kinds::KIND_OF_IAP pack) const {
    return FirstWith(LIST_IAP_CONFIG_FILE, &ShopData::eKindOfIap, pack);
}

const InfoGame* GameCatalogue::GameInfo() const {
    return GetGameInfo(Kinds::PLATFROM::android);
}

}  // namespace game

#pragma once
// The designer's lists for the game as a whole, kept for the run: the rewards (video gifts,
// unlocks, victory gems, check-in days) and the check-in calendar, the gem packs of the store, the
// game information of each platform (links, addresses, advertising identifiers), the price factors,
// the build mode and the number of levels. They never change while the game runs.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/catalogue/InfoGame.h"
#include "game/catalogue/PriceUnitConfig.h"
#include "game/catalogue/RewardData.h"
#include "game/catalogue/ShopData.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class GameCatalogue : public engine::Component {
public:
    using MODE = vocab::GameCatalogue::MODE;

    // What the designer set, in the files' keys.
    struct Design {
        MODE eMode = MODE::Release;
        std::vector<InfoGame> LIST_INFO_GAME;
        PriceUnitConfig PRICE_CONFIG;
        std::string prefabTUTORIAL_SYSTEM;  // prefab path of the tutorial system
        int TOTAL_LEVEL_IN_GAME = 0;
        std::vector<ShopData> LIST_IAP_CONFIG_FILE;
        std::vector<RewardData> LIST_REWARD;
    };

    // `checkInDays`: the reward of each day of the check-in calendar, day 1 first.
    GameCatalogue(Design design, const std::vector<Kinds::REWARD>& checkInDays);

    // The first record with that key, or nullptr.
    [[nodiscard]] const InfoGame* GetGameInfo(Kinds::PLATFROM platform) const;
    [[nodiscard]] const RewardData* GetReward(Kinds::REWARD reward) const;
    [[nodiscard]] const ShopData* GetGemPack(Kinds::KIND_OF_IAP pack) const;
    // The game information the game runs with: the android record's.
    [[nodiscard]] const InfoGame* GameInfo() const;
    // The check-in calendar: for each day in order, its reward record.
    [[nodiscard]] const std::vector<RewardData>& CheckInCalendar() const { return calendar_; }

public:
    // Debug opens every level and difficulty, lets upgrades be switched on without stars,
    // keeps victories from recording stars and shows the battle's test-mode marker.
    MODE eMode = MODE::Release;
    std::vector<InfoGame> LIST_INFO_GAME;
    PriceUnitConfig PRICE_CONFIG;
    std::string prefabTUTORIAL_SYSTEM;
    int TOTAL_LEVEL_IN_GAME = 0;
    std::vector<ShopData> LIST_IAP_CONFIG_FILE;
    std::vector<RewardData> LIST_REWARD;

private:
    std::vector<RewardData> calendar_;
};

}  // namespace game

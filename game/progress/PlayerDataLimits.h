#pragma once
// The values a player's progress can hold through play: what an imported save document must
// keep to. Loading the save at start-up does not ask this; it takes the file as it is.

#include <optional>
#include <string>

#include "game/progress/PlayerData.h"

namespace game {

class PlayerDataLimits {
public:
    static constexpr int kLevels = 45;  // levels on the map
    static constexpr int kMostStars = 3;
    static constexpr int kLatestYear = 9999;

    // The first value out of range, named by its element ("LIST_STAR/int[3] is 4, not from 1
    // to 3"), or nothing when every value is one play could give.
    [[nodiscard]] static std::optional<std::string> FirstValueOutOfRange(const PlayerData& data);
};

}  // namespace game

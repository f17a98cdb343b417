#pragma once
// The XML document of the player's progress: the root element PlayerData with one element
// per field, in field order; lists hold one child per item (int, WeData, DeData, Updata,
// SuData); enumerations are written as their member names.
//
// Reading starts from a new player's record and overwrites what the document holds: a missing
// element keeps its default, unknown elements and root attributes are skipped. A value that
// cannot be read (a member name the game does not know, a number that is not one) makes the
// whole document unreadable, with the element named in the reason.

#include <optional>
#include <string>
#include <string_view>

#include "game/progress/PlayerData.h"

namespace game {

class PlayerDataXml {
public:
    [[nodiscard]] static std::string Serialize(const PlayerData& data);
    [[nodiscard]] static std::optional<PlayerData> Parse(std::string_view document,
                                                         std::string* error = nullptr);
};

}  // namespace game

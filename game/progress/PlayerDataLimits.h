#pragma once
// The values a player's progress can hold: one table of ranges, one for each counter (gems,
// stars, ammunition, supports, levels, the calendar's day), asked wherever a value comes in.
//   - An imported save document must keep to every range (and equip a gun).
//   - A recording's save must keep under every ceiling: a replay refuses it otherwise.
//   - The save read at start-up is taken as it is, but a value past its ceiling is held at it.
//   - Every sum the game makes of a counter stops at its ceiling (Add), so that no reward,
//     purchase or sum of stars can run past the integers' end.
// The ceilings lie far beyond what play can give and far below the integers' end.

#include <optional>
#include <string>

#include "engine/platform/Date.h"
#include "game/progress/PlayerData.h"

namespace game {

class PlayerDataLimits {
public:
    struct Range {
        int least;
        int most;
    };

    static constexpr int kLevels = 45;  // levels on the map
    static constexpr Range kGems{0, 999'999'999};
    static constexpr Range kStarsOfALevel{1, 3};
    static constexpr Range kLevelIndex{0, kLevels - 1};
    static constexpr Range kAmmunition{0, 99'999'999};  // a gun's stock and its magazine
    static constexpr Range kSupports{0, 999'999};
    static constexpr Range kCalendarDay{-1, 9'999};  // -1 before the first claim
    static constexpr Range kClaimYear{1, 9999};
    static constexpr Range kClaimMonth{1, 12};
    // The years a player may ask the game to take for today (--today): a check-in stores the
    // day it is claimed on, and every claim must read back as one.
    static constexpr Range kTodayYear{2000, 9999};

    // Why the game cannot be played on DATE ("its year 0 is not from 2000 to 9999"), or
    // nothing when it can.
    [[nodiscard]] static std::optional<std::string> TodayOutOfRange(const engine::Date& date);

    // `value + more`, stopped at the range's ends: a sum never rises past the ceiling, a
    // payment never falls below the floor (a value already beyond an end stays where it is).
    [[nodiscard]] static int Add(int value, int more, Range range);

    // The first value out of range, named by its element ("LIST_STAR/int[3] is 4, not from 1
    // to 3"), or a list that equips no gun; nothing when every value is one play could give.
    [[nodiscard]] static std::optional<std::string> FirstValueOutOfRange(const PlayerData& data);
    // The first value past its ceiling ("iGem is 2147483647, more than 999999999"), or nothing.
    [[nodiscard]] static std::optional<std::string> FirstValueAboveCeiling(const PlayerData& data);
    // Holds every value past its ceiling at the ceiling; says the first one held, if any.
    static std::optional<std::string> HoldAtCeilings(PlayerData& data);
};

}  // namespace game

#include "game/progress/PlayerDataLimits.h"

#include <functional>

namespace game {
namespace {

// Says the first value out of its range; later checks are skipped once one is found.
class Limits {
public:
    [[nodiscard]] const std::optional<std::string>& found() const { return found_; }

    void AtLeast(const std::string& where, int value, int least) {
        if (value < least) Say(where, value, "below " + std::to_string(least));
    }

    void Within(const std::string& where, int value, int least, int most) {
        if (value < least || value > most) {
            Say(where, value, "not from " + std::to_string(least) + " to " + std::to_string(most));
        }
    }

    void Fail(std::string line) {
        if (!found_) found_ = std::move(line);
    }

private:
    void Say(const std::string& where, int value, const std::string& why) {
        Fail(where + " is " + std::to_string(value) + ", " + why);
    }

    std::optional<std::string> found_;
};

template <class State>
void EachItem(const std::vector<std::shared_ptr<State>>& list, const std::string& where,
              const std::function<void(const State&, const std::string&)>& check) {
    for (std::size_t i = 0; i < list.size(); ++i)
        check(*list[i], where + "[" + std::to_string(i) + "]/");
}

// A claim date is either never set (all three 0) or a day of the calendar.
void CheckClaimDate(Limits& limits, const PlayerData& data) {
    if (data.iCheckInDay == 0 && data.iCheckInMonth == 0 && data.iCheckInYear == 0) return;
    limits.Within("iCheckInYear", data.iCheckInYear, 1, PlayerDataLimits::kLatestYear);
    limits.Within("iCheckInMonth", data.iCheckInMonth, 1, 12);
    engine::Date claimed{data.iCheckInYear, data.iCheckInMonth, data.iCheckInDay};
    if (!limits.found() && !claimed.IsValid()) {
        limits.Fail("iCheckInDay is " + std::to_string(data.iCheckInDay) + ", not a day of " +
                    std::to_string(data.iCheckInYear) + "-" + std::to_string(data.iCheckInMonth));
    }
}

}  // namespace

std::optional<std::string> PlayerDataLimits::FirstValueOutOfRange(const PlayerData& data) {
    Limits limits;
    limits.Within("iCurrentLevel", data.iCurrentLevel, 0, kLevels - 1);
    limits.AtLeast("iGem", data.iGem, 0);
    if (data.LIST_STAR.size() > static_cast<std::size_t>(kLevels)) {
        limits.Fail("LIST_STAR holds " + std::to_string(data.LIST_STAR.size()) +
                    " levels, more than the " + std::to_string(kLevels) + " on the map");
    }
    for (std::size_t i = 0; i < data.LIST_STAR.size(); ++i) {
        limits.Within("LIST_STAR/int[" + std::to_string(i) + "]", data.LIST_STAR[i], 1, kMostStars);
    }
    EachItem<GunData::Saved>(data.LIST_WEAPON, "LIST_WEAPON/WeData",
                             [&](const GunData::Saved& w, const std::string& at) {
                                 limits.AtLeast(at + "iCurrentAmmo", w.iCurrentAmmo, 0);
                                 limits.AtLeast(at + "iCurrentAmmoInMagazin",
                                                w.iCurrentAmmoInMagazine, 0);
                             });
    EachItem<SupportData::Saved>(data.LIST_SUPPORT, "LIST_SUPPORT/SuData",
                                 [&](const SupportData::Saved& s, const std::string& at) {
                                     limits.AtLeast(at + "iCurrentValue", s.iCurrentValue, 0);
                                 });
    limits.AtLeast("iCurrentDay", data.iCurrentDay, -1);
    CheckClaimDate(limits, data);
    return limits.found();
}

}  // namespace game

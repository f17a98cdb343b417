#include "game/progress/PlayerDataLimits.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace game {
namespace {

using Range = PlayerDataLimits::Range;

// What a walk over the counters does with each value.
enum class Walk {
    Refuse,              // every range, floors and ceilings (an import)
    RefuseAboveCeiling,  // only the ceilings (a replay's save)
    HoldAtCeiling,       // a value past its ceiling is held at it (the save read at start-up)
};

// Says the first value out of its range, or holds values at their ceilings, as the walk asks.
class Limits {
public:
    explicit Limits(Walk walk) : walk_(walk) {}

    [[nodiscard]] const std::optional<std::string>& found() const { return found_; }
    [[nodiscard]] bool refusing() const { return walk_ == Walk::Refuse; }

    // A counter: said as "below L" or "more than M". (`Int` is const for a record that is only
    // looked at.)
    template <class Int>
    void Counter(const std::string& where, Int& value, Range range) {
        if (value < range.least && refusing()) Say(where, value, "below " + Text(range.least));
        if (value > range.most) Above(where, value, range, "more than " + Text(range.most));
    }
    // One of a few choices (a level, a month, a level's stars): said as "not from L to M".
    template <class Int>
    void Choice(const std::string& where, Int& value, Range range) {
        const std::string why = "not from " + Text(range.least) + " to " + Text(range.most);
        if (value < range.least && refusing()) Say(where, value, why);
        if (value > range.most) Above(where, value, range, why);
    }

    // Later checks still run after a find; their lines are dropped here.
    void Fail(std::string line) {
        if (!found_) found_ = std::move(line);
    }

private:
    static std::string Text(int value) { return std::to_string(value); }

    template <class Int>
    void Above(const std::string& where, Int& value, Range range, const std::string& why) {
        if constexpr (!std::is_const_v<Int>) {
            if (walk_ == Walk::HoldAtCeiling) {
                if (!found_)
                    found_ = where + " is " + Text(value) + ", held at " + Text(range.most);
                value = range.most;
                return;
            }
        }
        Say(where, value, why);
    }
    void Say(const std::string& where, int value, const std::string& why) {
        Fail(where + " is " + std::to_string(value) + ", " + why);
    }

    Walk walk_;
    std::optional<std::string> found_;
};

template <class State, class Check>
void EachItem(const std::vector<std::shared_ptr<State>>& list, const std::string& where,
              const Check& check) {
    for (std::size_t i = 0; i < list.size(); ++i)
        check(*list[i], where + "[" + std::to_string(i) + "]/");
}

// A claim date is either never set (all three 0) or a day of the calendar.
template <class Record>
void CheckClaimDate(Limits& limits, Record& data) {
    if (data.iCheckInDay == 0 && data.iCheckInMonth == 0 && data.iCheckInYear == 0) return;
    limits.Choice("iCheckInYear", data.iCheckInYear, PlayerDataLimits::kClaimYear);
    limits.Choice("iCheckInMonth", data.iCheckInMonth, PlayerDataLimits::kClaimMonth);
    if (!limits.refusing()) return;
    engine::Date claimed{data.iCheckInYear, data.iCheckInMonth, data.iCheckInDay};
    if (!limits.found() && !claimed.IsValid()) {
        limits.Fail("iCheckInDay is " + std::to_string(data.iCheckInDay) + ", not a day of " +
                    std::to_string(data.iCheckInYear) + "-" + std::to_string(data.iCheckInMonth));
    }
}

// Every counter of the record, each with its range from the table.
template <class Record>
void WalkCounters(Limits& limits, Record& data) {
    using L = PlayerDataLimits;
    limits.Choice("iCurrentLevel", data.iCurrentLevel, L::kLevelIndex);
    limits.Counter("iGem", data.iGem, L::kGems);
    if (limits.refusing() && data.LIST_STAR.size() > static_cast<std::size_t>(L::kLevels)) {
        limits.Fail("LIST_STAR holds " + std::to_string(data.LIST_STAR.size()) +
                    " levels, more than the " + std::to_string(L::kLevels) + " on the map");
    }
    for (std::size_t i = 0; i < data.LIST_STAR.size(); ++i) {
        limits.Choice("LIST_STAR/int[" + std::to_string(i) + "]", data.LIST_STAR[i],
                      L::kStarsOfALevel);
    }
    EachItem(data.LIST_WEAPON, "LIST_WEAPON/WeData", [&](GunData::Saved& w, const std::string& at) {
        limits.Counter(at + "iCurrentAmmo", w.iCurrentAmmo, L::kAmmunition);
        limits.Counter(at + "iCurrentAmmoInMagazin", w.iCurrentAmmoInMagazine, L::kAmmunition);
    });
    // A list without the starting gun gets it, equipped, when the game binds its guns; one
    // that holds it and equips nothing sends the soldier into battle empty-handed.
    auto holds = [&](auto what) {
        return std::any_of(data.LIST_WEAPON.begin(), data.LIST_WEAPON.end(),
                           [&](const auto& w) { return what(*w); });
    };
    if (limits.refusing() && holds([](const GunData::Saved& w) { return w.bIsDefaultGun; }) &&
        !holds([](const GunData::Saved& w) { return w.bEquipped; })) {
        limits.Fail("LIST_WEAPON equips no gun: the soldier would have none in a battle");
    }
    EachItem(data.LIST_SUPPORT, "LIST_SUPPORT/SuData",
             [&](SupportData::Saved& s, const std::string& at) {
                 limits.Counter(at + "iCurrentValue", s.iCurrentValue, L::kSupports);
             });
    limits.Counter("iCurrentDay", data.iCurrentDay, L::kCalendarDay);
    CheckClaimDate(limits, data);
}

std::optional<std::string> Refused(const PlayerData& data, Walk walk) {
    Limits limits(walk);
    WalkCounters(limits, data);
    return limits.found();
}

}  // namespace

int PlayerDataLimits::Add(int value, int more, Range range) {
    const std::int64_t sum = std::int64_t{value} + more;
    const std::int64_t least = std::min(value, range.least);
    const std::int64_t most = std::max(value, range.most);
    return static_cast<int>(std::clamp(sum, least, most));
}

std::optional<std::string> PlayerDataLimits::FirstValueOutOfRange(const PlayerData& data) {
    return Refused(data, Walk::Refuse);
}

std::optional<std::string> PlayerDataLimits::FirstValueAboveCeiling(const PlayerData& data) {
    return Refused(data, Walk::RefuseAboveCeiling);
}

std::optional<std::string> PlayerDataLimits::HoldAtCeilings(PlayerData& data) {
    Limits limits(Walk::HoldAtCeiling);
    WalkCounters(limits, data);
    return limits.found();
}

std::optional<std::string> PlayerDataLimits::TodayOutOfRange(const engine::Date& date) {
    if (date.year >= kTodayYear.least && date.year <= kTodayYear.most) return std::nullopt;
    return "its year " + std::to_string(date.year) + " is not from " +
           std::to_string(kTodayYear.least) + " to " + std::to_string(kTodayYear.most);
}

}  // namespace game

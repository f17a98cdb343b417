/*
 * Answers questions about the player's record and applies the rules for changing its stars and
 * check-in calendar. Lookups return entries the record already holds. The check-in methods without
 * parameters supply today's date and the number of rewards in the data manager, then pass to the
 * overloads that hold the rule, so the rule itself depends only on its arguments and the record.
 */
#include "game/progress/ThePlayerData.h"

#include "engine/platform/App.h"
#include "game/catalogue/FirstWith.h"
#include "game/progress/TheDataManager.h"

namespace game {
namespace {

// The days the calendar holds, as the data manager's rewards count them.
int CalendarDays() {
    TheDataManager* manager = TheDataManager::Instance.Get();
    // Without a data manager the calendar counts as having no days.
    return manager ? static_cast<int>(manager->LIST_REWARD.size()) : 0;
}

}  // namespace

int ThePlayerData::GetStar(int _level) const {
    if (_level < 0 || static_cast<std::size_t>(_level) >= LIST_STAR.size()) return -1;
    return LIST_STAR[static_cast<std::size_t>(_level)];
}

void ThePlayerData::SetStar(int _level, int _star) {
    if (_level >= 0 && static_cast<std::size_t>(_level) < LIST_STAR.size()) {
        int& stored = LIST_STAR[static_cast<std::size_t>(_level)];
        // Replaying a level with a poorer result keeps the better one: 2 after a stored 3 changes
        // nothing.
        if (_star > stored) stored = _star;
        return;
    }
    // The entry lands at the end whatever the index says. With two entries, level 2 becomes index
    // 2, which is why levels have to arrive in order.
    LIST_STAR.push_back(_star);
}

int ThePlayerData::GetTotalStar() const {
    int total = 0;
    for (int stars : LIST_STAR) {
        if (stars >= 1) total += stars;
    }
    return total;
}

int ThePlayerData::GetTotalPlayerLevel() const {
    return static_cast<int>(LIST_STAR.size());
}

GunData::WeData* ThePlayerData::GetWeapon(TheEnumManager::WEAPON weapon) const {
    // The list keeps ownership of the entry. Loading or resetting replaces the record, so look the
    // pointer up again afterwards.
    return FirstWith(LIST_WEAPON, &GunData::WeData::eWeapon, weapon);
}

DefenseData::DeData* ThePlayerData::GetDefense(TheEnumManager::DEFENSE defense) const {
    return FirstWith(LIST_DEFENSE, &DefenseData::DeData::eDefense, defense);
}

UpgradeData::Updata* ThePlayerData::GetUpgarde(TheEnumManager::KIND_OF_UPGRADE upgrade) const {
    return FirstWith(LIST_UPGRADE, &UpgradeData::Updata::eUpgrade, upgrade);
}

SupportData::SuData* ThePlayerData::GetSupport(TheEnumManager::SUPPORT support) const {
    return FirstWith(LIST_SUPPORT, &SupportData::SuData::_support, support);
}

bool ThePlayerData::IsReadyToGetCheckIn() const {
    return IsReadyToGetCheckIn(engine::App::Today(), CalendarDays());
}

bool ThePlayerData::IsReadyToGetCheckIn(engine::Date today, int rewardCount) const {
    if (iCurrentDay > rewardCount) return false;
    // Whole dates: a later day of an earlier month (the clock set back) is not a new day.
    engine::Date last{iCheckInYear, iCheckInMonth, iCheckInDay};
    return today > last;
}

bool ThePlayerData::ClaimCheckIn() {
    return ClaimCheckIn(engine::App::Today(), CalendarDays());
}

bool ThePlayerData::ClaimCheckIn(engine::Date today, int rewardCount) {
    // A refused claim returns before any field changes, so a second call on the same day has no
    // effect. The first claim moves iCurrentDay from -1 to 0.
    if (!IsReadyToGetCheckIn(today, rewardCount)) return false;
    ++iCurrentDay;
    iCheckInDay = today.day;
    iCheckInMonth = today.month;
    iCheckInYear = today.year;
    return true;
}

int ThePlayerData::GetCurrentYear() {
    return engine::App::Today().year;
}
int ThePlayerData::GetCurrentMonth() {
    return engine::App::Today().month;
}
int ThePlayerData::GetCurrentDay() {
    return engine::App::Today().day;
}

}  // namespace game

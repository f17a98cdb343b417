#include "game/progress/PlayerData.h"

#include "engine/platform/App.h"
#include "game/catalogue/FirstWith.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

// The days the calendar holds, as the data manager's rewards count them.
int CalendarDays() {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    return manager ? static_cast<int>(manager->LIST_REWARD.size()) : 0;
}

}  // namespace

int PlayerData::GetStar(int _level) const {
    if (_level < 0 || static_cast<std::size_t>(_level) >= LIST_STAR.size()) return -1;
    return LIST_STAR[static_cast<std::size_t>(_level)];
}

void PlayerData::SetStar(int _level, int _star) {
    if (_level >= 0 && static_cast<std::size_t>(_level) < LIST_STAR.size()) {
        int& stored = LIST_STAR[static_cast<std::size_t>(_level)];
        if (_star > stored) stored = _star;
        return;
    }
    LIST_STAR.push_back(_star);
}

int PlayerData::GetTotalStar() const {
    int total = 0;
    for (int stars : LIST_STAR) {
        if (stars >= 1) total += stars;
    }
    return total;
}

int PlayerData::GetTotalPlayerLevel() const {
    return static_cast<int>(LIST_STAR.size());
}

GunData::Saved* PlayerData::GetWeapon(Kinds::WEAPON weapon) const {
    return FirstWith(LIST_WEAPON, &GunData::Saved::eWeapon, weapon);
}

DefenseData::Saved* PlayerData::GetDefense(Kinds::DEFENSE defense) const {
    return FirstWith(LIST_DEFENSE, &DefenseData::Saved::eDefense, defense);
}

UpgradeData::Saved* PlayerData::GetUpgrade(Kinds::KIND_OF_UPGRADE upgrade) const {
    return FirstWith(LIST_UPGRADE, &UpgradeData::Saved::eUpgrade, upgrade);
}

SupportData::Saved* PlayerData::GetSupport(Kinds::SUPPORT support) const {
    return FirstWith(LIST_SUPPORT, &SupportData::Saved::eSupport, support);
}

bool PlayerData::IsReadyToGetCheckIn() const {
    return IsReadyToGetCheckIn(engine::App::Today(), CalendarDays());
}

bool PlayerData::IsReadyToGetCheckIn(engine::Date today, int rewardCount) const {
    if (iCurrentDay > rewardCount) return false;
    // Whole dates: a later day of an earlier month (the clock set back) is not a new day.
    engine::Date last{iCheckInYear, iCheckInMonth, iCheckInDay};
    return today > last;
}

bool PlayerData::ClaimCheckIn() {
    return ClaimCheckIn(engine::App::Today(), CalendarDays());
}

bool PlayerData::ClaimCheckIn(engine::Date today, int rewardCount) {
    if (!IsReadyToGetCheckIn(today, rewardCount)) return false;
    ++iCurrentDay;
    iCheckInDay = today.day;
    iCheckInMonth = today.month;
    iCheckInYear = today.year;
    return true;
}

int PlayerData::GetCurrentYear() {
    return engine::App::Today().year;
}
int PlayerData::GetCurrentMonth() {
    return engine::App::Today().month;
}
int PlayerData::GetCurrentDay() {
    return engine::App::Today().day;
}

}  // namespace game

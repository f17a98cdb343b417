/*
 * Reads and updates the progress record in memory. LIST_STAR is indexed by level, so its length is
 * also the number of levels completed. The check-in methods share the day counter and the date of
 * the last claim.
 */
#include "game/progress/PlayerData.h"

#include <climits>

#include "game/catalogue/FirstWith.h"
#include "game/progress/PlayerDataLimits.h"

namespace game {

int PlayerData::GetStar(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= LIST_STAR.size()) return -1;
    return LIST_STAR[static_cast<std::size_t>(level)];
}

void PlayerData::SetStar(int level, int stars) {
    if (level >= 0 && static_cast<std::size_t>(level) < LIST_STAR.size()) {
        int& stored = LIST_STAR[static_cast<std::size_t>(level)];
        if (stars > stored) stored = stars;
        return;
    }
    LIST_STAR.push_back(stars);
}

int PlayerData::GetTotalStar() const {
    // Held at the integers' end, whatever a file holds.
    int total = 0;
    for (int stars : LIST_STAR) {
        // Entries below 1 are left out, so a stray -1 in a file does not lower the sum.
        if (stars >= 1) total = PlayerDataLimits::Add(total, stars, {0, INT_MAX});
    }
    return total;
}

int PlayerData::GetTotalPlayerLevel() const {
    return static_cast<int>(LIST_STAR.size());
}

int PlayerData::StarsForVictory() const {
    int difficulty = EnumValue(CURRENT_DIFFICULTY);
    return EnumFromValue<Kinds::DIFFICUFT>(difficulty) ? difficulty + 1 : -1;
}

// The method is const but the entry is not: writing through the pointer changes what is saved. The
// list's shared pointers keep the entry alive, not this one.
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

bool PlayerData::IsReadyToGetCheckIn(engine::Date today, int rewardCount) const {
    if (iCurrentDay > rewardCount) return false;
    // Whole dates: a later day of an earlier month (the clock set back) is not a new day.
    engine::Date last{iCheckInYear, iCheckInMonth, iCheckInDay};
    // Before the first claim the stored date is all zeros, earlier than any real day, so that
    // claim is due.
    return today > last;
}

bool PlayerData::ClaimCheckIn(engine::Date today, int rewardCount) {
    if (!IsReadyToGetCheckIn(today, rewardCount)) return false;
    // One step for each claim, however many days were missed: claims on the 3rd and then the 9th
    // move the calendar by two.
    ++iCurrentDay;
    iCheckInDay = today.day;
    iCheckInMonth = today.month;
    iCheckInYear = today.year;
    return true;
}

}  // namespace game

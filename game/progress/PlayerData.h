#pragma once
// The player's progress: gems, stars per level, the chosen level and difficulty, the saved
// state of every gun, defence, upgrade and support, and the check-in calendar position. The
// fields are in the order of the elements in the save file.
//
// The list entries are shared with the catalogue records that are bound to them, so a change
// made through a record is a change of what is saved.

#include <memory>
#include <vector>

#include "engine/platform/Date.h"
#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/SupportData.h"
#include "game/catalogue/UpgradeData.h"

namespace game {

class PlayerData {
public:
    // Stars earned on level index `level`, or -1 when it was never completed.
    [[nodiscard]] int GetStar(int level) const;
    // Stars never go down; a level beyond the list is appended (levels are won in order).
    void SetStar(int level, int stars);
    // Sum of the entries that are 1 or more.
    [[nodiscard]] int GetTotalStar() const;
    // Levels completed at least once.
    [[nodiscard]] int GetTotalPlayerLevel() const;
    // Stars a victory earns at the current difficulty (1, 2, 3), -1 for an unknown one.
    [[nodiscard]] int StarsForVictory() const;

    // The first saved entry with that key, or nullptr.
    [[nodiscard]] GunData::Saved* GetWeapon(Kinds::WEAPON weapon) const;
    [[nodiscard]] DefenseData::Saved* GetDefense(Kinds::DEFENSE defense) const;
    [[nodiscard]] UpgradeData::Saved* GetUpgrade(Kinds::KIND_OF_UPGRADE upgrade) const;
    [[nodiscard]] SupportData::Saved* GetSupport(Kinds::SUPPORT support) const;

    // Whether a check-in reward may be claimed `today`, with `rewardCount` rewards in the
    // game. A claim is due only on a later date than the last claim, so setting the clock back
    // never opens one again.
    [[nodiscard]] bool IsReadyToGetCheckIn(engine::Date today, int rewardCount) const;
    // Makes today's claim when one is due: the calendar moves on one day and today's date is
    // kept (it reaches the file at the next save). Made as the level map offers the day.
    bool ClaimCheckIn(engine::Date today, int rewardCount);

public:
    Kinds::DIFFICUFT CURRENT_DIFFICULTY = Kinds::DIFFICUFT::easy;
    bool bFirstGame = false;
    int iCurrentLevel = 0;  // index from 0 of the level chosen on the map
    int iGem = 200;
    std::vector<int> LIST_STAR;
    std::vector<std::shared_ptr<GunData::Saved>> LIST_WEAPON;
    std::vector<std::shared_ptr<DefenseData::Saved>> LIST_DEFENSE;
    std::vector<std::shared_ptr<UpgradeData::Saved>> LIST_UPGRADE;
    std::vector<std::shared_ptr<SupportData::Saved>> LIST_SUPPORT;
    int iCurrentDay = -1;  // the day last claimed, from 0: -1 before the first claim
    int iCheckInDay = 0;   // date of the last claim
    int iCheckInMonth = 0;
    int iCheckInYear = 0;
};

}  // namespace game

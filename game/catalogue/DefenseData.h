#pragma once
// One piece of the defence line (home, metal, thorn): hit points per level, unlock rule and
// battlefield template, with its saved state DeData shared with the player data.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/PriceUnitConfig.h"
#include "game/catalogue/UpgradeBinding.h"
#include "game/foundation/Kinds.h"

namespace game {

class DefenseData {
public:
    using DEFENSE = Kinds::DEFENSE;
    using ITEM_LEVEL = Kinds::ITEM_LEVEL;

    struct Saved {
        DEFENSE eDefense = DEFENSE::home;
        ITEM_LEVEL eLevel = ITEM_LEVEL::level_1;
        // The piece belongs to the battle scene itself and is not made from bjPrefab.
        bool bDefault = false;
        bool bUnlocked = false;
        bool bEquipped = false;  // it stands in the line in battle

        bool operator==(const Saved&) const = default;
    };

    // The live state (bound by Bind). Before binding it is a fresh copy of ORIGINAL_DATA.
    [[nodiscard]] Saved& State();
    [[nodiscard]] const Saved& State() const;

    [[nodiscard]] bool IsUnlocked() const { return State().bUnlocked; }
    // Unlocks the piece; true when it was locked (the caller shows its unlock reward).
    bool Unlock();

    // Hit points at `level`, defence upgrades included.
    [[nodiscard]] int GetDefense(ITEM_LEVEL level) const;
    // Gems for the next level: the price factor times the upgraded hit points; 0 at the top
    // (and 0 before the record is bound, when it knows no price factor).
    [[nodiscard]] int GetPriceToUpgrade(ITEM_LEVEL level) const;
    // As GunData::UnlockWithLevels.
    bool UnlockWithLevels(int levelsWon);
    // Binds the record to its entry of the player's saved defences and to the price factors;
    // only the catalogue's Bind calls it.
    void Bind(std::vector<std::shared_ptr<Saved>>& saved, const PriceUnitConfig& prices);
    // Ties the hit points to the run's upgrades (see UpgradeBinding); the catalogue does.
    void BindUpgrades(const UpgradeCatalogue& upgrades) { upgrades_.Bind(upgrades); }

    // The reward announced when a defence kind is unlocked; home has none.
    [[nodiscard]] static std::optional<Kinds::REWARD> UnlockReward(DEFENSE defense);

public:
    // Designer part, in declaration order.
    Saved ORIGINAL_DATA;
    std::string strName;
    std::string objPrefab;  // prefab path; empty for the piece that is part of the scene
    std::string sprIcon;
    int iBaseDefense = 0;
    bool bIsOnlyCoinUnlock = false;
    int iLevelToUnlock = 0;
    int iPriceToUnlock = 0;

private:
    std::shared_ptr<Saved> state_;
    const PriceUnitConfig* prices_ = nullptr;
    UpgradeBinding upgrades_;
};

}  // namespace game

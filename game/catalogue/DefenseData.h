#pragma once
// One piece of the defence line (home, metal, thorn): hit points per level, unlock rule and
// battlefield template, with its saved state DeData shared with the player data.

#include <memory>
#include <optional>
#include <string>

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

    [[nodiscard]] Saved& State();
    [[nodiscard]] const Saved& State() const;
    void SetDATA(std::shared_ptr<Saved> data) { m_Data = std::move(data); }

    [[nodiscard]] bool IsUnlocked() const { return State().bUnlocked; }
    void SetUnlocked(bool value);

    // Hit points at `_level`, defence upgrades included.
    [[nodiscard]] int GetDefense(ITEM_LEVEL _level) const;
    // Gems for the next level: the price factor times the upgraded hit points; 0 at the top.
    [[nodiscard]] int GetPriceToUpgrade(ITEM_LEVEL _level) const;
    void CheckUnlockWithLevel();
    void Init();

    // The reward announced when a defence kind is unlocked; home has none.
    [[nodiscard]] static std::optional<Kinds::REWARD> UnlockReward(DEFENSE defense);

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
    std::shared_ptr<Saved> m_Data;
};

}  // namespace game

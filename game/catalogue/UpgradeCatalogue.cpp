/*
 * Searches the upgrade records by the kind in their state and sums the stars of those switched on.
 */
#include "game/catalogue/UpgradeCatalogue.h"

namespace game {

UpgradeCatalogue::UpgradeCatalogue(std::vector<UpgradeData> upgrades)
    : LIST_UPGRADE_IN_GAME(std::move(upgrades)) {}

UpgradeData* UpgradeCatalogue::GetUpgrade(Kinds::KIND_OF_UPGRADE kind) {
    for (UpgradeData& upgrade : LIST_UPGRADE_IN_GAME) {
        // On an unbound record, this non-const State() creates the live state from the designer
        // default.
        if (upgrade.State().eUpgrade == kind) return &upgrade;
    }
    return nullptr;
}

void UpgradeCatalogue::Bind(std::vector<std::shared_ptr<UpgradeData::Saved>>& saved) {
    // Upgrades the save lacks are appended in catalogue order.
    for (UpgradeData& upgrade : LIST_UPGRADE_IN_GAME)
        upgrade.Bind(saved);
}

int UpgradeCatalogue::GetTotalStarEquipped() const {
    int stars = 0;
    for (const UpgradeData& upgrade : LIST_UPGRADE_IN_GAME) {
        if (upgrade.IsOn()) stars += upgrade.iStar;
    }
    return stars;
}

bool UpgradeCatalogue::IsOn(Kinds::KIND_OF_UPGRADE upgrade) const {
    for (const UpgradeData& record : LIST_UPGRADE_IN_GAME) {
        // The first record of the kind decides; later duplicates are not consulted.
        if (record.State().eUpgrade == upgrade) return record.IsOn();
    }
    return false;
}

}  // namespace game

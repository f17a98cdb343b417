/*
 * Keeps the upgrade records and answers which of them are switched on. Init binds the records to
 * their saved state, and formulas elsewhere ask through the static IsOn, which needs no manager at
 * hand.
 */
#include "game/catalogue/TheUpgradeManager.h"

namespace game {

engine::Ref<TheUpgradeManager> TheUpgradeManager::Instance;

TheUpgradeManager::TheUpgradeManager(std::vector<UpgradeData> upgrades)
    : LIST_UPGRADE_IN_GAME(std::move(upgrades)) {}

void TheUpgradeManager::Awake() {
    if (!Instance) Instance = this;
}

UpgradeData* TheUpgradeManager::GetUpgrade(TheEnumManager::KIND_OF_UPGRADE _upgrade) {
    for (UpgradeData& upgrade : LIST_UPGRADE_IN_GAME) {
        if (upgrade.DATA().eUpgrade == _upgrade) return &upgrade;
    }
    return nullptr;
}

void TheUpgradeManager::Init() {
    for (UpgradeData& upgrade : LIST_UPGRADE_IN_GAME)
        upgrade.Init();
}

int TheUpgradeManager::GetTotalStarEquied() const {
    int stars = 0;
    for (const UpgradeData& upgrade : LIST_UPGRADE_IN_GAME) {
        // Only equipped upgrades count: with stars of 2, 3 and 1 and the second switched off, the
        // total is 3.
        if (upgrade.bEQUIPED()) stars += upgrade.iStar;
    }
    return stars;
}

bool TheUpgradeManager::IsOn(TheEnumManager::KIND_OF_UPGRADE upgrade) {
    TheUpgradeManager* catalogue = Instance.Get();
    if (!catalogue) return false;
    const UpgradeData* record = catalogue->GetUpgrade(upgrade);
    // A kind missing from the catalogue counts as switched off.
    return record && record->bEQUIPED();
}

}  // namespace game

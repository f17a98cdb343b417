#include "game/catalogue/UpgradeCatalogue.h"

namespace game {

engine::Ref<UpgradeCatalogue> UpgradeCatalogue::Instance;

UpgradeCatalogue::UpgradeCatalogue(std::vector<UpgradeData> upgrades)
    : LIST_UPGRADE_IN_GAME(std::move(upgrades)) {}

void UpgradeCatalogue::Awake() {
    if (!Instance) Instance = this;
}

UpgradeData* UpgradeCatalogue::GetUpgrade(Kinds::KIND_OF_UPGRADE _upgrade) {
    for (UpgradeData& upgrade : LIST_UPGRADE_IN_GAME) {
        if (upgrade.State().eUpgrade == _upgrade) return &upgrade;
    }
    return nullptr;
}

void UpgradeCatalogue::Init() {
    for (UpgradeData& upgrade : LIST_UPGRADE_IN_GAME)
        upgrade.Init();
}

int UpgradeCatalogue::GetTotalStarEquipped() const {
    int stars = 0;
    for (const UpgradeData& upgrade : LIST_UPGRADE_IN_GAME) {
        if (upgrade.IsOn()) stars += upgrade.iStar;
    }
    return stars;
}

bool UpgradeCatalogue::IsOn(Kinds::KIND_OF_UPGRADE upgrade) {
    UpgradeCatalogue* catalogue = Instance.Get();
    if (!catalogue) return false;
    const UpgradeData* record = catalogue->GetUpgrade(upgrade);
    return record && record->IsOn();
}

}  // namespace game

/*
 * Asks the bound catalogue; without one, the upgrade counts as off.
 */
#include "game/catalogue/UpgradeBinding.h"

#include "game/catalogue/UpgradeCatalogue.h"

namespace game {

bool UpgradeBinding::IsOn(Kinds::KIND_OF_UPGRADE upgrade) const {
    return upgrades_ && upgrades_->IsOn(upgrade);
}

}  // namespace game

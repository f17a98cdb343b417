#pragma once
// The catalogue of passive upgrades, kept for the run on the managers' object. Once the
// player's record is read, it binds every upgrade's switch to its saved entry.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/catalogue/UpgradeData.h"

namespace game {

class UpgradeCatalogue : public engine::Component {
public:
    explicit UpgradeCatalogue(std::vector<UpgradeData> upgrades);

    [[nodiscard]] UpgradeData* GetUpgrade(Kinds::KIND_OF_UPGRADE kind);
    // Binds every record in order to the player's saved upgrades.
    void Bind(std::vector<std::shared_ptr<UpgradeData::Saved>>& saved);
    // Stars spent on the upgrades that are switched on.
    [[nodiscard]] int GetTotalStarEquipped() const;

    // Whether the upgrade is switched on.
    [[nodiscard]] bool IsOn(Kinds::KIND_OF_UPGRADE upgrade) const;

public:
    std::vector<UpgradeData> LIST_UPGRADE_IN_GAME;
};

}  // namespace game

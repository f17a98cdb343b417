#pragma once
// The catalogue of passive upgrades. It takes Instance when it is created if none is set; it
// does not keep itself across scene loads, so it sits on an object that every scene reaches
// (the game's persistent manager object).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/catalogue/UpgradeData.h"

namespace game {

class UpgradeCatalogue : public engine::Component {
public:
    explicit UpgradeCatalogue(std::vector<UpgradeData> upgrades);

    void Awake() override;

    [[nodiscard]] UpgradeData* GetUpgrade(Kinds::KIND_OF_UPGRADE _upgrade);
    // Binds every record in order; it does not save.
    void Init();
    // Stars spent on the upgrades that are switched on.
    [[nodiscard]] int GetTotalStarEquipped() const;

    // Whether the upgrade is switched on, false when no upgrade catalogue is running.
    [[nodiscard]] static bool IsOn(Kinds::KIND_OF_UPGRADE upgrade);

    static engine::Ref<UpgradeCatalogue> Instance;

    std::vector<UpgradeData> LIST_UPGRADE_IN_GAME;
};

}  // namespace game

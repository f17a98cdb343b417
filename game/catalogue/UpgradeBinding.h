#pragma once
// A record's tie to the run's upgrade catalogue, for the formulas that grow or shrink with the
// player's upgrades. The catalogues tie their records when they are made, the battle its
// zombie kinds; a record tied to none (as the designer wrote it, outside a run) counts no
// upgrade as on.

#include "game/foundation/Kinds.h"

namespace game {

class UpgradeCatalogue;

class UpgradeBinding {
public:
    void Bind(const UpgradeCatalogue& upgrades) { upgrades_ = &upgrades; }
    // Whether the player has `upgrade` switched on.
    [[nodiscard]] bool IsOn(Kinds::KIND_OF_UPGRADE upgrade) const;

private:
    const UpgradeCatalogue* upgrades_ = nullptr;
};

}  // namespace game

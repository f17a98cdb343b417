#pragma once
// One passive upgrade bought with stars. Whether it is switched on is always read from and
// written to the player data's saved entry it is bound to; the record's own state keeps the
// rest, so the switch survives a rebinding of the record.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Kinds.h"

namespace game {

class UpgradeData {
public:
    using KIND_OF_UPGRADE = Kinds::KIND_OF_UPGRADE;

    struct Saved {
        KIND_OF_UPGRADE eUpgrade = KIND_OF_UPGRADE::freeze_time50;
        bool bEquipped = false;  // switched on

        bool operator==(const Saved&) const = default;
    };

    [[nodiscard]] Saved& State();
    [[nodiscard]] const Saved& State() const;

    // The saved switch of this upgrade (false before the record is bound).
    [[nodiscard]] bool IsOn() const;
    void SetOn(bool value);
    void Upgrade() { SetOn(true); }
    void Remove() { SetOn(false); }
    // Binds the switch to the upgrade's entry of the player's saved upgrades (appended when
    // the save has none); only the upgrade catalogue's Bind calls it.
    void Bind(std::vector<std::shared_ptr<Saved>>& saved);

public:
    // Designer part, in declaration order.
    Saved ORIGINAL_DATA;
    int iStar = 0;  // stars it costs
    std::string strName;
    std::string strContent;
    std::string sprIcon;       // switched on
    std::string sprIcon_gray;  // switched off

private:
    std::shared_ptr<Saved> state_;
    std::shared_ptr<Saved> saved_;  // the player's entry that holds the switch
};

}  // namespace game

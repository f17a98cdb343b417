#pragma once
// One passive upgrade bought with stars. Whether it is switched on is always read from and
// written to the player data's saved entry, so the switch survives a rebinding of the record.

#include <memory>
#include <string>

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
    void SetDATA(std::shared_ptr<Saved> data) { m_Data = std::move(data); }

    // The saved switch of this upgrade (false when the player data has no entry).
    [[nodiscard]] bool IsOn() const;
    void SetOn(bool value);
    void Upgrade() { SetOn(true); }
    void Remove() { SetOn(false); }
    void Init();

    // Designer part, in declaration order.
    Saved ORIGINAL_DATA;
    int iStar = 0;  // stars it costs
    std::string strName;
    std::string strContent;
    std::string sprIcon;       // switched on
    std::string sprIcon_gray;  // switched off

private:
    std::shared_ptr<Saved> m_Data;
};

}  // namespace game

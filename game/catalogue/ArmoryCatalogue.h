#pragma once
// The catalogue of guns, defences and supports, kept for the run. It holds every record in
// designer order and the guns equipped for battle; once the player's record is read, it binds
// every record to its saved state (see RecordState.h). Its records' formulas follow the
// upgrade catalogue it is made with.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/PriceUnitConfig.h"
#include "game/catalogue/SupportData.h"

namespace game {

class UpgradeCatalogue;

class ArmoryCatalogue : public engine::Component {
public:
    // `prices` (the game catalogue's) price the defences' levels, `upgrades` raise the records'
    // figures; both outlive the catalogue.
    ArmoryCatalogue(std::vector<GunData> guns, std::vector<DefenseData> defenses,
                    std::vector<SupportData> supports, const PriceUnitConfig& prices,
                    const UpgradeCatalogue& upgrades);

    // Binds every gun, then every defence and support, to the player's saved lists, and lists
    // the equipped guns in designer order.
    void Bind(std::vector<std::shared_ptr<GunData::Saved>>& guns,
              std::vector<std::shared_ptr<DefenseData::Saved>>& defenses,
              std::vector<std::shared_ptr<SupportData::Saved>>& supports);
    // Lists the guns equipped for battle anew from their states, in designer order.
    void ListEquippedGuns();
    [[nodiscard]] GunData* GetWeapon(Kinds::WEAPON kind);
    [[nodiscard]] DefenseData* GetDefense(Kinds::DEFENSE kind);
    [[nodiscard]] SupportData* GetSupport(Kinds::SUPPORT kind);

public:
    std::vector<GunData> LIST_WEAPON;
    // The guns taken into battle, in the order the battle shows them; the first is the gun
    // the battle starts with and falls back to.
    std::vector<GunData*> equippedGuns;
    std::vector<DefenseData> LIST_DEFENSE;
    std::vector<SupportData> LIST_SUPPORT;

private:
    const PriceUnitConfig& prices_;
};

}  // namespace game

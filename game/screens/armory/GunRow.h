#pragma once
// A gun's row in the armory's list: its name and icon (grey while the gun is locked, with the
// lock over it), and, once the gun is owned, the button that equips it. Touching the row shows
// the gun in the detail panel.

#include "game/catalogue/GunData.h"
#include "game/screens/armory/ArmoryRow.h"

namespace game {

class GameServices;

class GunRow final : public ArmoryRow {
public:
    GunRow(GameServices& services, ArmoryScreen& armory, const ArmoryLayout::RowWidgets& widgets)
        : ArmoryRow(armory, widgets), services_(services) {}

    // Sets the row up for `gun`; a gun whose level the player has reached unlocks here.
    void Init(GunData& gun);
    void Pressed(engine::Button& button) override;
    // Buys the gun at once with gems (the detail panel's unlock button).
    void UnlockNow();
    // The gun was put in the equip bar, or taken out of it.
    void HandleWeaponEquipped(GunData& gun);
    void HandleWeaponUnequipped(GunData& gun);

    // The gun of the row.
    [[nodiscard]] GunData* gun() const { return gun_; }

private:
    GameServices& services_;
    GunData* gun_ = nullptr;
};

}  // namespace game

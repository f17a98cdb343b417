#pragma once
// A gun's row in the armory's list: its name and icon (grey while the gun is locked, with the
// lock over it), and, once the gun is owned, the button that equips it. Touching the row shows
// the gun in the detail panel.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GunData.h"
#include "game/screens/armory/ArmoryRow.h"

namespace game {

class GunRow final : public ArmoryRow {
public:
    // Takes the row's parts (named as its fields) and wires its two buttons.
    void Wire();
    // Sets the row up for `gun`; a gun whose level the player has reached unlocks here.
    void Init(GunData& gun);
    void SetButton(engine::Button& _bu) override;
    // Buys the gun at once with gems (the detail panel's unlock button).
    void UnlockNow();
    // The gun was put in the equip bar, or taken out of it.
    void HandleWeaponEquipped(GunData& _gun);
    void HandleWeaponUnequipped(GunData& _gun);

public:
    GunData* GUN_DATA = nullptr;
    engine::Ref<engine::Image> imaLock;
};

}  // namespace game

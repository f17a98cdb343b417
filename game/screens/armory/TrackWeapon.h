#pragma once
// A gun's row in the armory's list: its name and icon (grey while the gun is locked, with the
// lock over it), and, once the gun is owned, the button that equips it. Touching the row shows
// the gun in the detail panel.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GunData.h"

namespace game {

class TrackWeapon final : public engine::Component {
public:
    // Takes the row's parts (named as its fields) and wires its two buttons.
    void Wire();
    // Sets the row up for `gun`; a gun whose level the player has reached unlocks here.
    void Init(GunData& gun);
    void SetButton(engine::Button& _bu);
    // Buys the gun at once with gems (the detail panel's unlock button).
    void UnlockNow();
    // The gun was put in the equip bar, or taken out of it.
    void HandleAddToEquipedWeaponList(GunData& _gun);
    void HandleRemoveFromListEquipedList(GunData& _gun);

    GunData* GUN_DATA = nullptr;
    engine::Ref<engine::Button> buThis;
    engine::Ref<engine::Button> buEquip;
    std::shared_ptr<const engine::Sprite> sprButtonGray;
    std::shared_ptr<const engine::Sprite> sprButtonEquiped;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imaIcon;
    engine::Ref<engine::Image> imaLock;
};

}  // namespace game

#pragma once
// The armory's bar of guns taken into battle. Each slot shows its gun's icon and ammunition;
// touching a slot takes the gun out again (its close mark says it can), except the starting
// gun, which never leaves the bar. A gun equipped while every slot is taken stays unequipped.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GunData.h"

namespace game {

class GunEquipBar {
public:
    // A slot of the bar.
    struct Slot {
        // Shows `gun` in the slot (none: an empty slot).
        void Init(GunData* gun);
        // Takes the gun out of the slot, unless it is the starting gun.
        void Remove();

        GunData* _gundata = nullptr;
        engine::Ref<engine::Button> _button;  // its children "Icon" and "Close"
        engine::Ref<engine::Text> txtAmmo;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> close;
    };

    // Takes the slots below the bar's object, empties them and wires each to its Remove for as
    // long as `owner` runs.
    void Bind(engine::GameObject& bar, engine::Component& owner);
    // Puts the gun in the first empty slot and announces it; nothing if a slot holds it.
    void AddEquipedWeapon(GunData& gun);
    // The slot holding the gun, or nullptr.
    [[nodiscard]] Slot* GetSubWeapon(const GunData& gun);

    // The slots; their number is the most guns that can be equipped.
    std::vector<Slot> LIST_BUTTON_WEAPON_EQUITPED;
};

}  // namespace game

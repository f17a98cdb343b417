#pragma once
// The armory's bar of guns taken into battle. Each slot shows its gun's icon and ammunition;
// touching a slot takes the gun out again (its close mark says it can), except the starting
// gun, which never leaves the bar. A gun equipped while every slot is taken stays unequipped.

#include <array>

#include "engine/core/Component.h"
#include "game/catalogue/GunData.h"
#include "game/screens/armory/ArmoryLayout.h"

namespace game {

class GameServices;

class GunEquipBar {
public:
    // A slot of the bar.
    struct Slot {
        // Shows `gun` in the slot (none: an empty slot).
        void Init(GunData* shown);

        GunData* gun = nullptr;
        ArmoryLayout::GunSlotWidgets widgets;
    };
    using Slots = std::array<Slot, ArmoryLayout::kGunSlots>;

    GunEquipBar(GameServices& services,
                const std::array<ArmoryLayout::GunSlotWidgets, ArmoryLayout::kGunSlots>& widgets);

    // Empties the slots and wires each to its Remove for as long as `owner` runs.
    void Wire(engine::Component& owner);
    // Puts the gun in the first empty slot and announces it; nothing if a slot holds it.
    void Equip(GunData& gun);
    // The slot holding the gun, or nullptr.
    [[nodiscard]] Slot* SlotOf(const GunData& gun);

private:
    // Takes the gun out of the slot, unless it is the starting gun.
    void Remove(Slot& slot);

private:
    GameServices& services_;
    // Their number is the most guns that can be equipped.
    Slots slots_;
};

}  // namespace game

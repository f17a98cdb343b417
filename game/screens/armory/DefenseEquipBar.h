#pragma once
// The armory's bar of the defences that stand in the battle line, a slot for every defence.
// A slot shows its defence's icon; touching it takes the defence out of the line again, except
// a default defence, which belongs to the battlefield itself.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/catalogue/DefenseData.h"
#include "game/screens/armory/ArmoryLayout.h"

namespace game {

class GameServices;

class DefenseEquipBar {
public:
    // A slot of the bar.
    struct Slot {
        void Init(DefenseData* shown);

        DefenseData* defense = nullptr;
        ArmoryLayout::DefenseSlotWidgets widgets;
        // The bar's empty picture, for a slot that is emptied.
        std::shared_ptr<const engine::Sprite> empty;
    };
    using Slots = std::array<Slot, ArmoryLayout::kDefenseSlots>;

    DefenseEquipBar(
        GameServices& services,
        const std::array<ArmoryLayout::DefenseSlotWidgets, ArmoryLayout::kDefenseSlots>& widgets);

    // Empties the slots and wires each to its Remove for as long as `owner` runs.
    void Wire(engine::Component& owner);
    // Puts the defence in the first empty slot, quietly; nothing if a slot holds it.
    void Equip(DefenseData& defense);
    // The slot holding the defence, or nullptr.
    [[nodiscard]] Slot* SlotOf(const DefenseData& defense);

private:
    // Takes the defence out of the line, unless it is a default one.
    void Remove(Slot& slot);

private:
    GameServices& services_;
    Slots slots_;
};

}  // namespace game

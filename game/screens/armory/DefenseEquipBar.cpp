/*
 * Keeps a fixed set of slots, each pointing at a defence record that lives elsewhere, and moves
 * defences in and out of them. Wire hands every slot the shared empty picture, so it has to run
 * before a slot is drawn empty. Equip only fills a slot and leaves the record's bEquipped flag to
 * its caller, while Remove announces the removal through EventHub.
 */
#include "game/screens/armory/DefenseEquipBar.h"

#include "game/audio/SoundPlayer.h"
#include "game/foundation/EventHub.h"
#include "game/screens/UiPanel.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"

namespace game {

using SOUND = UiPanel::SOUND;

void DefenseEquipBar::Slot::Init(DefenseData* shown) {
    defense = shown;
    // With no defence the slot falls back to the empty picture, and the test of `shown` on the
    // next line keeps State() from being called through a null pointer.
    widgets.face->SetSprite(shown ? ArmoryLook::Art(shown->sprIcon) : empty);
    ArmoryLook::SetOpaque(widgets.close.Get(), shown && !shown->State().bDefault);
}

DefenseEquipBar::DefenseEquipBar(
    GameServices& services,
    const std::array<ArmoryLayout::DefenseSlotWidgets, ArmoryLayout::kDefenseSlots>& widgets)
    : services_(services) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].widgets = widgets[i];
}

void DefenseEquipBar::Wire(engine::Component& owner) {
    const std::shared_ptr<const engine::Sprite> empty = ArmoryLook::Art("ui/equip_slot");
    for (Slot& slot : slots_)
        slot.empty = empty;
    ArmoryList::WireSlots(slots_, owner, [this](Slot& slot) { Remove(slot); });
}

void DefenseEquipBar::Equip(DefenseData& defense) {
    // Keeps a defence from standing in two slots.
    if (SlotOf(defense)) return;
    for (Slot& slot : slots_) {
        if (slot.defense) continue;
        slot.Init(&defense);
        return;
    }
}

DefenseEquipBar::Slot* DefenseEquipBar::SlotOf(const DefenseData& defense) {
    for (Slot& slot : slots_) {
        if (slot.defense == &defense) return &slot;
    }
    return nullptr;
}

void DefenseEquipBar::Remove(Slot& slot) {
    if (!slot.defense || slot.defense->State().bDefault) {
        services_.sound().PlaySound(SOUND::ui_cannot);
        return;
    }
    DefenseData& taken = *slot.defense;
    slot.widgets.face->SetSprite(slot.empty);
    // Posted while the slot still points at the defence, so a listener that asks SlotOf during the
    // call still finds it here.
    EventHub::PostDefenseUnequipped(taken);
    slot.defense = nullptr;
    ArmoryLook::SetOpaque(slot.widgets.close.Get(), false);
    services_.sound().PlaySound(SOUND::ui_cannot);
}

}  // namespace game

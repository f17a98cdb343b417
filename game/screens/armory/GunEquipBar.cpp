/*
 * Manages the slots for guns carried into battle and tells the rest of the game when one goes in
 * or out. Equip and Remove change only the slots and post events; the gun's bEquipped flag and the
 * list of equipped guns are updated in GunRow's handlers. Slot::Init draws both states, a null gun
 * meaning an empty slot.
 */
#include "game/screens/armory/GunEquipBar.h"

#include <string>

#include "game/audio/SoundPlayer.h"
#include "game/foundation/EventHub.h"
#include "game/screens/UiPanel.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {

using SOUND = UiPanel::SOUND;

void GunEquipBar::Slot::Init(GunData* shown) {
    gun = shown;
    const bool full = shown != nullptr;
    widgets.icon->SetSprite(full ? ArmoryLook::Art(shown->sprIcon) : nullptr);
    ArmoryLook::SetOpaque(widgets.icon.Get(), full);
    ArmoryLook::SetOpaque(widgets.close.Get(), full && !shown->State().bIsDefaultGun);
    // The starting gun gets a blank count, as its ammunition is shown as unlimited in the detail
    // panel.
    ArmoryLook::SetText(widgets.ammo.Get(), full && !shown->State().bIsDefaultGun
                                                ? std::to_string(shown->State().iCurrentAmmo)
                                                : std::string());
    ArmoryLook::SetSprite(widgets.face.Get(), full ? "ui/equip_slot_full" : "ui/equip_slot");
}

GunEquipBar::GunEquipBar(
    GameServices& services,
    const std::array<ArmoryLayout::GunSlotWidgets, ArmoryLayout::kGunSlots>& widgets)
    : services_(services) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].widgets = widgets[i];
}

void GunEquipBar::Wire(engine::Component& owner) {
    ArmoryList::WireSlots(slots_, owner, [this](Slot& slot) { Remove(slot); });
}

void GunEquipBar::Equip(GunData& gun) {
    if (SlotOf(gun)) return;
    services_.sound().PlaySound(SOUND::ui_equiped);
    for (Slot& slot : slots_) {
        if (slot.gun) continue;
        slot.Init(&gun);
        // Reached only when a free slot was found. A full bar therefore posts nothing, and the
        // gun's bEquipped flag stays false.
        EventHub::PostWeaponEquipped(gun);
        return;
    }
}

// Matches by address. GunTab uses the result to refresh the count in the bar after a purchase, and
// must expect nullptr for a gun not equipped.
GunEquipBar::Slot* GunEquipBar::SlotOf(const GunData& gun) {
    for (Slot& slot : slots_) {
        if (slot.gun == &gun) return &slot;
    }
    return nullptr;
}

void GunEquipBar::Remove(Slot& slot) {
    if (!services_.tutorialGate().Allows()) return;
    if (!slot.gun || slot.gun->State().bIsDefaultGun) return;
    GunData& taken = *slot.gun;
    // The slot is cleared after the announcement, so it still holds the gun while listeners run.
    EventHub::PostWeaponUnequipped(taken);
    slot.Init(nullptr);
    services_.sound().PlaySound(SOUND::ui_cannot);
}

}  // namespace game

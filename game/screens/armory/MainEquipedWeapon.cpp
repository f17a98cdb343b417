/*
 * Keeps the slots for the guns taken into battle and turns touches on them into events.
 * AddEquipedWeapon fills a slot and announces the gun, Remove announces the gun and empties its
 * slot, and both draw the result through SubWeapon::Init. A slot holds the address of the gun's
 * record, and guns are compared by that address, so the record must stay in place while it is
 * shown.
 */
#include "game/screens/armory/MainEquipedWeapon.h"

#include <string>

#include "game/foundation/TheEventManager.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/UiPanel.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

using SOUND = UiPanel::SOUND;

void MainEquipedWeapon::SubWeapon::Init(GunData* gun) {
    _gundata = gun;
    // An empty slot comes this way with a null gun, so each read of the gun below is guarded by
    // this flag.
    const bool shown = gun != nullptr;
    if (engine::Image* picture = icon.Get()) {
        picture->SetSprite(shown ? ArmoryLook::Art(gun->sprIcon) : nullptr);
        ArmoryLook::SetOpaque(picture, shown);
    }
    ArmoryLook::SetOpaque(close.Get(), shown && !gun->DATA().bIsDefaultGun);
    // The starting gun shows no count. For others the number is copied as text, so a slot showing
    // "30" keeps it until Init runs again, even if the ammunition changes.
    ArmoryLook::SetText(txtAmmo.Get(), shown && !gun->DATA().bIsDefaultGun
                                           ? std::to_string(gun->DATA().iCurrentAmmo)
                                           : std::string());
    if (engine::Button* slot = _button.Get()) {
        ArmoryLook::SetSprite(slot->gameObject().GetComponent<engine::Image>(),
                              shown ? "ui/equip_slot_full" : "ui/equip_slot");
    }
}

void MainEquipedWeapon::SubWeapon::Remove() {
    if (!TutorialGate::Allows()) return;
    if (!_gundata || _gundata->DATA().bIsDefaultGun) return;
    GunData& gun = *_gundata;
    // The event goes out before Init clears _gundata, so listeners still find the gun in the bar
    // while they handle it.
    TheEventManager::Weapon_OnRemoveFromEquipedWeaponList(gun);
    Init(nullptr);
    UiPanel::Sound(SOUND::ui_cannot);
}

void MainEquipedWeapon::Bind(engine::GameObject& bar, engine::Component& owner) {
    LIST_BUTTON_WEAPON_EQUITPED.clear();
    for (engine::GameObject* object : ArmoryLayout::Children(bar, "_button")) {
        SubWeapon slot;
        slot._button = object->GetComponent<engine::Button>();
        slot.txtAmmo = ui::UiBuilder::Find<engine::Text>(*object, "txtAmmo");
        slot.icon = ui::UiBuilder::Find<engine::Image>(*object, "Icon");
        slot.close = ui::UiBuilder::Find<engine::Image>(*object, "Close");
        LIST_BUTTON_WEAPON_EQUITPED.push_back(slot);
    }
    // Comes after the loop because a growing vector may move its slots, and the wiring needs them
    // at their final addresses.
    ArmoryList::WireSlots(LIST_BUTTON_WEAPON_EQUITPED, owner);
}

void MainEquipedWeapon::AddEquipedWeapon(GunData& gun) {
    if (GetSubWeapon(gun)) return;
    UiPanel::Sound(SOUND::ui_equiped);
    for (SubWeapon& slot : LIST_BUTTON_WEAPON_EQUITPED) {
        if (slot._gundata) continue;
        slot.Init(&gun);
        // Sent once the slot holds the gun, so a listener that looks it up finds it. With no free
        // slot the loop ends and nothing is announced.
        TheEventManager::Weapon_OnAddToEquipedWeaponList(gun);
        return;
    }
}

// The pointer leads into the slot vector and is good only until Bind rebuilds it.
MainEquipedWeapon::SubWeapon* MainEquipedWeapon::GetSubWeapon(const GunData& gun) {
    for (SubWeapon& slot : LIST_BUTTON_WEAPON_EQUITPED) {
        if (slot._gundata == &gun) return &slot;
    }
    return nullptr;
}

}  // namespace game

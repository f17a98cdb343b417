#include "game/screens/armory/GunEquipBar.h"

#include <string>

#include "game/foundation/EventHub.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/UiPanel.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

using SOUND = UiPanel::SOUND;

void GunEquipBar::Slot::Init(GunData* gun) {
    _gundata = gun;
    const bool shown = gun != nullptr;
    if (engine::Image* picture = icon.Get()) {
        picture->SetSprite(shown ? ArmoryLook::Art(gun->sprIcon) : nullptr);
        ArmoryLook::SetOpaque(picture, shown);
    }
    ArmoryLook::SetOpaque(close.Get(), shown && !gun->State().bIsDefaultGun);
    ArmoryLook::SetText(txtAmmo.Get(), shown && !gun->State().bIsDefaultGun
                                           ? std::to_string(gun->State().iCurrentAmmo)
                                           : std::string());
    if (engine::Button* slot = _button.Get()) {
        ArmoryLook::SetSprite(slot->gameObject().GetComponent<engine::Image>(),
                              shown ? "ui/equip_slot_full" : "ui/equip_slot");
    }
}

void GunEquipBar::Slot::Remove() {
    if (!TutorialGate::Allows()) return;
    if (!_gundata || _gundata->State().bIsDefaultGun) return;
    GunData& gun = *_gundata;
    EventHub::PostWeaponUnequipped(gun);
    Init(nullptr);
    UiPanel::Sound(SOUND::ui_cannot);
}

void GunEquipBar::Bind(engine::GameObject& bar, engine::Component& owner) {
    LIST_BUTTON_WEAPON_EQUITPED.clear();
    for (engine::GameObject* object : ArmoryLayout::Children(bar, "_button")) {
        Slot slot;
        slot._button = object->GetComponent<engine::Button>();
        slot.txtAmmo = ui::UiBuilder::Find<engine::Text>(*object, "txtAmmo");
        slot.icon = ui::UiBuilder::Find<engine::Image>(*object, "Icon");
        slot.close = ui::UiBuilder::Find<engine::Image>(*object, "Close");
        LIST_BUTTON_WEAPON_EQUITPED.push_back(slot);
    }
    ArmoryList::WireSlots(LIST_BUTTON_WEAPON_EQUITPED, owner);
}

void GunEquipBar::AddEquipedWeapon(GunData& gun) {
    if (GetSubWeapon(gun)) return;
    UiPanel::Sound(SOUND::ui_equiped);
    for (Slot& slot : LIST_BUTTON_WEAPON_EQUITPED) {
        if (slot._gundata) continue;
        slot.Init(&gun);
        EventHub::PostWeaponEquipped(gun);
        return;
    }
}

GunEquipBar::Slot* GunEquipBar::GetSubWeapon(const GunData& gun) {
    for (Slot& slot : LIST_BUTTON_WEAPON_EQUITPED) {
        if (slot._gundata == &gun) return &slot;
    }
    return nullptr;
}

}  // namespace game

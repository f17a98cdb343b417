#include "game/screens/armory/DefenseEquipBar.h"

#include "game/foundation/EventHub.h"
#include "game/screens/UiPanel.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

using SOUND = UiPanel::SOUND;

void DefenseEquipBar::Slot::Init(DefenseData* defense) {
    _data = defense;
    if (engine::Button* slot = _button.Get()) {
        auto* picture = slot->gameObject().GetComponent<engine::Image>();
        if (picture) picture->SetSprite(defense ? ArmoryLook::Art(defense->sprIcon) : sprEmpty);
    }
    ArmoryLook::SetOpaque(close.Get(), defense && !defense->State().bDefault);
}

void DefenseEquipBar::Slot::Remove() {
    if (!_data || _data->State().bDefault) {
        UiPanel::Sound(SOUND::ui_cannot);
        return;
    }
    DefenseData& defense = *_data;
    if (engine::Button* slot = _button.Get()) {
        if (auto* picture = slot->gameObject().GetComponent<engine::Image>())
            picture->SetSprite(sprEmpty);
    }
    EventHub::PostDefenseUnequipped(defense);
    _data = nullptr;
    ArmoryLook::SetOpaque(close.Get(), false);
    UiPanel::Sound(SOUND::ui_cannot);
}

void DefenseEquipBar::Bind(engine::GameObject& bar, engine::Component& owner) {
    sprEmpty = ArmoryLook::Art("ui/equip_slot");
    LIST_BUTTON_DEFENSE_EQUITPED.clear();
    for (engine::GameObject* object : ArmoryLayout::Children(bar, "_button")) {
        Slot slot;
        slot._button = object->GetComponent<engine::Button>();
        slot.close = ui::UiBuilder::Find<engine::Image>(*object, "Close");
        slot.sprEmpty = sprEmpty;
        LIST_BUTTON_DEFENSE_EQUITPED.push_back(slot);
    }
    ArmoryList::WireSlots(LIST_BUTTON_DEFENSE_EQUITPED, owner);
}

void DefenseEquipBar::AddEquipedDefense(DefenseData& defense) {
    if (GetSubWeapon(defense)) return;
    for (Slot& slot : LIST_BUTTON_DEFENSE_EQUITPED) {
        if (slot._data) continue;
        slot.Init(&defense);
        return;
    }
}

DefenseEquipBar::Slot* DefenseEquipBar::GetSubWeapon(const DefenseData& defense) {
    for (Slot& slot : LIST_BUTTON_DEFENSE_EQUITPED) {
        if (slot._data == &defense) return &slot;
    }
    return nullptr;
}

}  // namespace game

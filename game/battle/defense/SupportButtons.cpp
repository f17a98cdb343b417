#include "game/battle/defense/SupportButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SupportData.h"

namespace game {
namespace {

constexpr engine::Color kEmpty{0.45f, 0.45f, 0.45f, 1.0f};

}  // namespace

void SupportButtons::Init() {
    for (Slot& unit : LIST_UI_SUPPORT)
        unit.Init();
}

SupportButtons::Slot* SupportButtons::GetSupportUI(Kinds::SUPPORT _support) {
    for (Slot& unit : LIST_UI_SUPPORT) {
        if (unit.eSupport == _support) return &unit;
    }
    return nullptr;
}

void SupportButtons::Slot::Init() {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    DATA = catalogue ? catalogue->GetSupport(eSupport) : nullptr;
    if (engine::Button* button = buUse.Get()) {
        txtValue = button->gameObject().GetComponentInChildren<engine::Text>(true);
    }
    SetStatusUI();
}

void SupportButtons::Slot::Use() {
    if (!DATA || DATA->State().iCurrentValue <= 0) return;
    // Spent at once, before the throw; it comes back if it is never thrown.
    --DATA->State().iCurrentValue;
    SetStatusUI();
    if (SupportThrower* manager = SupportThrower::Instance.Get()) manager->BeginAim(eSupport);
}

void SupportButtons::Slot::SetStatusUI() {
    int stock = DATA ? DATA->State().iCurrentValue : 0;
    if (engine::Text* text = txtValue.Get()) text->SetText(std::to_string(stock));
    if (engine::Button* button = buUse.Get()) {
        if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
            image->SetColor(stock < 1 ? kEmpty : engine::Color::White());
        }
    }
}

}  // namespace game

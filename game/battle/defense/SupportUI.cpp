/*
 * Ties each support button to a catalogue record and keeps the shown stock in step with it. Init
 * looks the record up once; Use takes one from it, redraws the button and hands the kind to the
 * support manager, which can later add one back to the same record and call SetStatusUI again.
 */
#include "game/battle/defense/SupportUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/defense/TheSupportManager.h"
#include "game/catalogue/SupportData.h"
#include "game/catalogue/TheWeaponManager.h"

namespace game {
namespace {

constexpr engine::Color kEmpty{0.45f, 0.45f, 0.45f, 1.0f};

}  // namespace

void SupportUI::Init() {
    for (Unit& unit : LIST_UI_SUPPORT)
        unit.Init();
}

// The pointer leads into LIST_UI_SUPPORT, so it is good only until that vector grows or is
// replaced; null when no unit has this kind.
SupportUI::Unit* SupportUI::GetSupportUI(TheEnumManager::SUPPORT _support) {
    for (Unit& unit : LIST_UI_SUPPORT) {
        if (unit.eSupport == _support) return &unit;
    }
    return nullptr;
}

void SupportUI::Unit::Init() {
    TheWeaponManager* catalogue = TheWeaponManager::Instance.Get();
    DATA = catalogue ? catalogue->GetSupport(eSupport) : nullptr;
    if (engine::Button* button = buUse.Get()) {
        txtValue = button->gameObject().GetComponentInChildren<engine::Text>(true);
    }
    SetStatusUI();
}

void SupportUI::Unit::Use() {
    if (!DATA || DATA->DATA().iCurrentValue <= 0) return;
    // Spent at once, before the throw; it comes back if it is never thrown.
    --DATA->DATA().iCurrentValue;
    SetStatusUI();
    // BeginAim refunds a support still being aimed: from a stock of 3 a press leaves 2, a second
    // press of the same button leaves 1, and the refund makes it 2.
    if (TheSupportManager* manager = TheSupportManager::Instance.Get()) manager->BeginAim(eSupport);
}

void SupportUI::Unit::SetStatusUI() {
    int stock = DATA ? DATA->DATA().iCurrentValue : 0;
    if (engine::Text* text = txtValue.Get()) text->SetText(std::to_string(stock));
    if (engine::Button* button = buUse.Get()) {
        if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
            image->SetColor(stock < 1 ? kEmpty : engine::Color::White());
        }
    }
}

}  // namespace game

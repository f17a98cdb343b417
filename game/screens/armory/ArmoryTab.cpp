#include "game/screens/armory/ArmoryTab.h"

#include "engine/ui/Image.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"

namespace game {
namespace {

void Look(ArmoryTab& tab, bool open) {
    engine::Button* button = tab.buPanel.Get();
    if (!button) return;
    engine::Vec3 at = tab.vOriginalPosOfButton;
    if (!open) at.y += ArmoryLayout::kClosedTabRise;
    button->transform().SetLocalPosition(at);
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
        image->SetColor(open ? engine::Color::White() : ArmoryLook::kTabClosed);
        image->SetSprite(ArmoryLook::Art(open ? "ui/tab" : "ui/tab_off"));
    }
}

}  // namespace

void ArmoryTab::Init(engine::Component& owner) {
    engine::Button* button = buPanel.Get();
    if (!button) return;
    vOriginalPosOfButton = button->transform().localPosition();
    button->onClick.AddListener(&owner, [this] { ButtonThis(); });
}

void ArmoryTab::ButtonThis() {
    ArmoryScreen* armory = ArmoryScreen::Instance.Get();
    if (!armory) return;
    UiPanel::Sound(UiPanel::SOUND::ui_click_next);
    for (ArmoryTab& tab : armory->LIST_PANEL_MANAGER) {
        const bool open = &tab == this;
        Look(tab, open);
        if (engine::GameObject* content = tab.objPanel.Get()) content->SetActive(open);
    }
}

}  // namespace game

#include "game/screens/upgrade/UpgradeButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/screens/UiPanel.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/upgrade/UpgradeScreen.h"

namespace game {

void UpgradeButton::Start() {
    buThis = ui::UiBuilder::Find<engine::Button>(gameObject(), "buThis");
    imaStar = ui::UiBuilder::Find<engine::Image>(gameObject(), "imaStar");
    txtValue = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtValue");
    if (buThis) {
        buThis->onClick.AddListener(this, [this] {
            UiPanel::Sound(UiPanel::SOUND::ui_click_next);
            Select();
        });
    }
    Init();
    if (eUpgrade == kSelectedFirst) Invoke("Select", kSelectFirstAfter, [this] { Select(); });
}

void UpgradeButton::Init() {
    UpgradeCatalogue* catalogue = UpgradeCatalogue::Instance.Get();
    const UpgradeData* record = catalogue ? catalogue->GetUpgrade(eUpgrade) : nullptr;
    if (!record) return;
    if (txtValue) txtValue->SetText(std::to_string(record->iStar));
    if (buThis) {
        if (auto* face = buThis->gameObject().GetComponent<engine::Image>()) {
            face->SetSprite(engine::Resources::Load<engine::Sprite>(
                record->IsOn() ? record->sprIcon : record->sprIcon_gray));
        }
    }
    UpgradeScreen* screen = UpgradeScreen::Instance.Get();
    if (imaStar && screen) imaStar->SetSprite(screen->sprStar);
}

void UpgradeButton::Select() {
    UpgradeScreen* screen = UpgradeScreen::Instance.Get();
    if (!screen) return;
    if (screen->m_BoardInfo) screen->m_BoardInfo->Show(*this);
    if (screen->tranOfYellowCirle)
        screen->tranOfYellowCirle->transform().SetLocalPosition(transform().localPosition());
}

}  // namespace game

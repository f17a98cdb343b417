#include "game/screens/upgrade/UpgradeInfoBoard.h"

#include <string>

#include "engine/resources/Resources.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/upgrade/UpgradeButton.h"
#include "game/screens/upgrade/UpgradeScreen.h"

namespace game {

void UpgradeInfoBoard::Awake() {
    using ui::UiBuilder;
    imaIcon = UiBuilder::Find<engine::Image>(gameObject(), "imaIcon");
    imaStar = UiBuilder::Find<engine::Image>(gameObject(), "imaStar");
    txtValueStar = UiBuilder::Find<engine::Text>(gameObject(), "txtValueStar");
    txtName = UiBuilder::Find<engine::Text>(gameObject(), "txtName");
    txtContent = UiBuilder::Find<engine::Text>(gameObject(), "txtContent");
    buReset = BindButton("buReset");
    buUpgrade = BindButton("buUpgrade");
}

int UpgradeInfoBoard::FreeStars() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    UpgradeCatalogue* catalogue = UpgradeCatalogue::Instance.Get();
    if (!data || !catalogue) return 0;
    return data->THE_DATA_PLAYER().GetTotalStar() - catalogue->GetTotalStarEquied();
}

void UpgradeInfoBoard::Show(UpgradeButton& button) {
    m_ButtonUpgrade = &button;
    UpgradeCatalogue* catalogue = UpgradeCatalogue::Instance.Get();
    DATA = catalogue ? catalogue->GetUpgrade(button.eUpgrade) : nullptr;
    if (!DATA) return;
    if (txtValueStar) txtValueStar->SetText(std::to_string(DATA->iStar));
    if (txtName) txtName->SetText(DATA->strName);
    if (txtContent) txtContent->SetText(DATA->strContent);
    UpgradeScreen* screen = UpgradeScreen::Instance.Get();
    if (imaStar && screen) imaStar->SetSprite(screen->sprStar);
    const bool on = DATA->bEQUIPED();
    if (imaIcon) {
        imaIcon->SetSprite(
            engine::Resources::Load<engine::Sprite>(on ? DATA->sprIcon : DATA->sprIcon_gray));
    }
    Tint(buUpgrade.Get(), on ? kGrey : engine::Color::White());
    Tint(buReset.Get(), on ? engine::Color::White() : kGrey);
}

void UpgradeInfoBoard::SetButton(engine::Button& button) {
    if (!DATA) return;
    if (&button == buUpgrade.Get()) {
        SwitchOn();
    } else if (&button == buReset.Get()) {
        SwitchOff();
    }
}

void UpgradeInfoBoard::SwitchOn() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    if (DATA->bEQUIPED()) {
        Sound(SOUND::ui_cannot);
        return;
    }
    if (data->eMode != PlayerProgress::MODE::Debug && FreeStars() < DATA->iStar) {
        Sound(SOUND::ui_cannot);
        if (PopupStack* manager = PopupStack::Instance.Get()) {
            manager->Show(PopupStack::POP_UP::note);
            NoticePopup::SetNote(NoteId(vocab::NoticePopup::NOTE::no_enought_star_to_upgrade));
        }
        return;
    }
    Sound(SOUND::ui_click_next);
    DATA->Upgrade();
    AfterSwitch();
}

void UpgradeInfoBoard::SwitchOff() {
    if (!DATA->bEQUIPED()) {
        Sound(SOUND::ui_cannot);
        return;
    }
    Sound(SOUND::ui_click_next);
    DATA->Remove();
    AfterSwitch();
}

void UpgradeInfoBoard::AfterSwitch() {
    if (UpgradeButton* button = m_ButtonUpgrade.Get()) {
        Show(*button);
        button->Init();
    }
    if (UpgradeScreen* screen = UpgradeScreen::Instance.Get()) screen->UpdateTextStar();
    if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->SaveDataPlayer();
}

void UpgradeInfoBoard::Tint(engine::Button* button, engine::Color color) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetColor(color);
}

}  // namespace game

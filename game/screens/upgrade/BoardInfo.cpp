/*
 * Fills the detail panel from the catalogue record of the button last passed to Show, and keeps
 * that record and button as the current selection. A press reaches SetButton, which picks SwitchOn
 * or SwitchOff by comparing addresses; each refuses with a sound when the switch is not possible,
 * and otherwise changes the record and runs AfterSwitch. AfterSwitch redraws what depends on the
 * record and then saves, so it has to come after the change.
 */
#include "game/screens/upgrade/BoardInfo.h"

#include <string>

#include "engine/resources/Resources.h"
#include "game/catalogue/TheUpgradeManager.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/TheDataManager.h"
#include "game/screens/TheUiManager.h"
#include "game/screens/popups/Note.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/upgrade/ButtonUpgrade.h"
#include "game/screens/upgrade/MainCode_Upgrade.h"

namespace game {

void BoardInfo::Awake() {
    using ui::UiBuilder;
    imaIcon = UiBuilder::Find<engine::Image>(gameObject(), "imaIcon");
    imaStar = UiBuilder::Find<engine::Image>(gameObject(), "imaStar");
    txtValueStar = UiBuilder::Find<engine::Text>(gameObject(), "txtValueStar");
    txtName = UiBuilder::Find<engine::Text>(gameObject(), "txtName");
    txtContent = UiBuilder::Find<engine::Text>(gameObject(), "txtContent");
    buReset = BindButton("buReset");
    buUpgrade = BindButton("buUpgrade");
}

int BoardInfo::FreeStars() {
    TheDataManager* data = TheDataManager::Instance.Get();
    TheUpgradeManager* catalogue = TheUpgradeManager::Instance.Get();
    // A missing manager counts as no free stars, so a priced upgrade is not affordable then. With
    // both present, 12 stars earned and 9 held leave 3.
    if (!data || !catalogue) return 0;
    return data->THE_DATA_PLAYER().GetTotalStar() - catalogue->GetTotalStarEquied();
}

void BoardInfo::Show(ButtonUpgrade& button) {
    m_ButtonUpgrade = &button;
    TheUpgradeManager* catalogue = TheUpgradeManager::Instance.Get();
    DATA = catalogue ? catalogue->GetUpgrade(button.eUpgrade) : nullptr;
    // Without a record the widgets keep their last content, and the null DATA makes SetButton
    // ignore presses.
    if (!DATA) return;
    if (txtValueStar) txtValueStar->SetText(std::to_string(DATA->iStar));
    if (txtName) txtName->SetText(DATA->strName);
    if (txtContent) txtContent->SetText(DATA->strContent);
    MainCode_Upgrade* screen = MainCode_Upgrade::Instance.Get();
    if (imaStar && screen) imaStar->SetSprite(screen->sprStar);
    const bool on = DATA->bEQUIPED();
    if (imaIcon) {
        imaIcon->SetSprite(
            engine::Resources::Load<engine::Sprite>(on ? DATA->sprIcon : DATA->sprIcon_gray));
    }
    // Grey only colours the button that has nothing to do; a press on it still arrives and is
    // answered with ui_cannot.
    Tint(buUpgrade.Get(), on ? kGrey : engine::Color::White());
    Tint(buReset.Get(), on ? engine::Color::White() : kGrey);
}

void BoardInfo::SetButton(engine::Button& button) {
    // SwitchOn and SwitchOff use DATA unchecked and rely on this test.
    if (!DATA) return;
    if (&button == buUpgrade.Get()) {
        SwitchOn();
    } else if (&button == buReset.Get()) {
        SwitchOff();
    }
}

void BoardInfo::SwitchOn() {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (!data) return;
    if (DATA->bEQUIPED()) {
        Sound(SOUND::ui_cannot);
        return;
    }
    // A price equal to the free stars is covered: 3 free are enough for a price of 3, while 2
    // bring up the note. Debug mode skips the price.
    if (data->eMode != TheDataManager::MODE::Debug && FreeStars() < DATA->iStar) {
        Sound(SOUND::ui_cannot);
        if (TheUiManager* manager = TheUiManager::Instance.Get()) {
            manager->ShowPopup(TheUiManager::POP_UP::note);
            Note::SetNote(NoteId(vocab::Note::NOTE::no_enought_star_to_upgrade));
        }
        return;
    }
    Sound(SOUND::ui_click_next);
    DATA->Upgrade();
    AfterSwitch();
}

void BoardInfo::SwitchOff() {
    if (!DATA->bEQUIPED()) {
        Sound(SOUND::ui_cannot);
        return;
    }
    Sound(SOUND::ui_click_next);
    DATA->Remove();
    AfterSwitch();
}

void BoardInfo::AfterSwitch() {
    if (ButtonUpgrade* button = m_ButtonUpgrade.Get()) {
        // Show reads bEQUIPED again, so the icon and the tints follow the change just made.
        Show(*button);
        button->Init();
    }
    if (MainCode_Upgrade* screen = MainCode_Upgrade::Instance.Get()) screen->UpdateTextStar();
    if (TheDataManager* data = TheDataManager::Instance.Get()) data->SaveDataPlayer();
}

void BoardInfo::Tint(engine::Button* button, engine::Color color) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetColor(color);
}

}  // namespace game

/*
 * A slot's button calls Show, which remembers both the button and its record; presses on the
 * board's own two buttons then act on that record. A switch that goes through ends in AfterSwitch,
 * which redraws the board, the slot and the star counter from the changed record and reports the
 * progress. No star balance is stored here: it is worked out from the catalogue and the player's
 * record when needed.
 */
#include "game/screens/upgrade/UpgradeInfoBoard.h"

#include <string>

#include "engine/resources/Resources.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/TableWords.h"
#include "game/services/GameServices.h"
#include "game/texts/RecordTexts.h"

namespace game {

std::shared_ptr<const engine::Sprite> UpgradeInfoBoard::StarArt() {
    return engine::Resources::Load<engine::Sprite>("ui/star_small");
}

void UpgradeInfoBoard::ShowStars(GameServices& services, engine::Text& counter) {
    counter.SetText(std::to_string(services.upgrades().GetTotalStarEquipped()) + "/" +
                    std::to_string(services.progress().Record().GetTotalStar()));
}

void UpgradeInfoBoard::Awake() {
    Bind(*widgets_.reset);
    Bind(*widgets_.upgrade);
}

// With 30 stars earned and 22 committed, 8 are free: a price of 8 can be paid, a price of 9 is
// refused.
int UpgradeInfoBoard::FreeStars() const {
    return services().progress().Record().GetTotalStar() -
           services().upgrades().GetTotalStarEquipped();
}

void UpgradeInfoBoard::Show(UpgradeButton& button) {
    button_ = &button;
    shown_ = services().upgrades().GetUpgrade(button.upgrade());
    // Without a record the board keeps its former words and pictures, and the null shown_ makes
    // Pressed ignore both buttons.
    if (!shown_) return;
    widgets_.price->SetText(std::to_string(shown_->iStar));
    TextTable& texts = services().texts();
    ui::TableWords::Say(*widgets_.name, ui::Words::Of(texts, RecordTexts::UpgradeName(*shown_)));
    ui::TableWords::Say(*widgets_.content,
                        ui::Words::Of(texts, RecordTexts::UpgradeContent(*shown_)));
    widgets_.star->SetSprite(StarArt());
    const bool on = shown_->IsOn();
    widgets_.icon->SetSprite(
        engine::Resources::Load<engine::Sprite>(on ? shown_->sprIcon : shown_->sprIcon_gray));
    // The grey is only a tint that shows which switch applies. A greyed button can still be
    // pressed, and SwitchOn or SwitchOff answers with the refusal sound.
    widgets_.upgradeFace->SetColor(on ? kGrey : engine::Color::White());
    widgets_.resetFace->SetColor(on ? engine::Color::White() : kGrey);
}

void UpgradeInfoBoard::Pressed(engine::Button& button) {
    if (!shown_) return;
    if (&button == widgets_.upgrade.Get()) {
        SwitchOn();
    } else if (&button == widgets_.reset.Get()) {
        SwitchOff();
    }
}

void UpgradeInfoBoard::SwitchOn() {
    if (shown_->IsOn()) {
        Sound(SOUND::ui_cannot);
        return;
    }
    // Debug mode skips the price check, so there an upgrade can be switched on without enough free
    // stars.
    if (services().gameCatalogue().eMode != GameCatalogue::MODE::Debug &&
        FreeStars() < shown_->iStar) {
        Sound(SOUND::ui_cannot);
        services().notices().Tell(NoticePopup::NOTE::no_enought_star_to_upgrade);
        return;
    }
    Sound(SOUND::ui_click_next);
    shown_->Upgrade();
    AfterSwitch();
}

void UpgradeInfoBoard::SwitchOff() {
    if (!shown_->IsOn()) {
        Sound(SOUND::ui_cannot);
        return;
    }
    // No stars are checked here, since removing an upgrade only lowers what is committed.
    Sound(SOUND::ui_click_next);
    shown_->Remove();
    AfterSwitch();
}

// Must run after the record has changed, because the icon, the tints and the star total are all
// read afresh from it.
void UpgradeInfoBoard::AfterSwitch() {
    if (UpgradeButton* button = button_.Get()) {
        Show(*button);
        button->Init();
    }
    if (engine::Text* counter = counter_.Get()) ShowStars(services(), *counter);
    services().progress().ProgressChanged();
}

}  // namespace game

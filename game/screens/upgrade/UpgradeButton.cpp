/*
 * Start wires the click, draws the slot through Init and lets one upgrade select itself. Select
 * hands the button to the board, which calls Init again after a switch so that the icon follows
 * the new state.
 */
#include "game/screens/upgrade/UpgradeButton.h"

#include <string>

#include "engine/resources/Resources.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/screens/UiPanel.h"
#include "game/screens/upgrade/UpgradeInfoBoard.h"
#include "game/services/GameServices.h"

namespace game {

void UpgradeButton::Start() {
    widgets_.button->onClick.AddListener(this, [this] {
        services_.sound().PlaySound(UiPanel::SOUND::ui_click_next);
        Select();
    });
    Init();
    if (upgrade_ == kSelectedFirst) Invoke("Select", kSelectFirstAfter, [this] { Select(); });
}

void UpgradeButton::Init() {
    const UpgradeData* record = services_.upgrades().GetUpgrade(upgrade_);
    if (!record) return;
    widgets_.price->SetText(std::to_string(record->iStar));
    widgets_.face->SetSprite(engine::Resources::Load<engine::Sprite>(
        record->IsOn() ? record->sprIcon : record->sprIcon_gray));
    widgets_.star->SetSprite(UpgradeInfoBoard::StarArt());
}

void UpgradeButton::Select() {
    board_.Show(*this);
    // The ring and the slots are children of the same group, so a local position can be copied
    // from one to the other.
    ring_.transform().SetLocalPosition(transform().localPosition());
}

}  // namespace game

#include "game/screens/armory/SupportRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/services/GameServices.h"

namespace game {

void SupportRow::Awake() {
    widgets_.button->onClick.AddListener(this, [this] { Pressed(); });
    record_ = services_.armory().GetSupport(support_);
    // The row is named as the detail panel names it; a support without a record keeps its
    // own word, so the row is never blank.
    widgets_.name->SetText(record_ ? record_->strName : std::string(EnumName(support_)));
    ShowInfo();
    if (support_ == SUPPORT::big_bomb) armory_.supports().ShowRow(this);
}

void SupportRow::OnEnable() {
    ShowInfo();
}

void SupportRow::ShowInfo() {
    if (!record_) return;
    widgets_.stock->SetText(std::to_string(record_->State().iCurrentValue) + "/" +
                            std::to_string(record_->iMaxValue));
}

void SupportRow::Pressed() {
    if (!armory_.Gate()) return;
    services_.sound().PlaySound(UiPanel::SOUND::ui_wood_board);
    armory_.supports().ShowRow(this);
}

}  // namespace game

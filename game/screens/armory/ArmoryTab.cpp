/*
 * Shows a tab as open or closed by moving and tinting its button and switching its content on or
 * off.
 */
#include "game/screens/armory/ArmoryTab.h"

#include "engine/ui/Image.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"

namespace game {

void ArmoryTab::Init(ArmoryScreen& armory) {
    laidOutAt_ = widgets_.button->transform().localPosition();
    // The listener keeps `this`, so the tab must stay at the same address after Init.
    widgets_.button->onClick.AddListener(&armory, [this, &armory] { armory.OpenTab(*this); });
}

void ArmoryTab::Look(bool open) const {
    // Starting from the stored place, not the current one, keeps repeated calls from adding up.
    engine::Vec3 at = laidOutAt_;
    if (!open) at.y += ArmoryLayout::kClosedTabRise;
    widgets_.button->transform().SetLocalPosition(at);
    widgets_.face->SetColor(open ? engine::Color::White() : ArmoryLook::kTabClosed);
    widgets_.face->SetSprite(ArmoryLook::Art(open ? "ui/tab" : "ui/tab_off"));
    widgets_.content->SetActive(open);
}

}  // namespace game

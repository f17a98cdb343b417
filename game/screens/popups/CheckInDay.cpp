/*
 * Draws one tile of the check-in calendar and hands its reward on when pressed. Init points the
 * tile at a day and sets its whole look from what the calendar says; Claim asks the calendar again
 * before it shows the reward and closes the calendar. Tiles can be given another day at any time,
 * so both Init and ShowNothing must set every part that the other changes.
 */
#include "game/screens/popups/CheckInDay.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/popups/CheckInPopup.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {

void CheckInDay::Awake() {
    widgets_.button->onClick.AddListener(this, [this] { Claim(); });
}

void CheckInDay::Init(int day) {
    day_ = day;
    // This check must come before the list is indexed below, as a page can run past the last
    // reward.
    if (!calendar_.HoldsDay(day)) {
        ShowNothing();
        return;
    }
    // Points into the calendar's own list, which must not be resized while a tile holds the
    // record.
    reward_ = &calendar_.calendar()[static_cast<std::size_t>(day)];
    const bool claimable = calendar_.IsClaimable(day);
    // With day index 2 on offer, indexes 0 and 1 are ticked and 2 is not.
    const bool claimed = day < calendar_.dayOnOffer();
    widgets_.note->SetActive(claimable);
    widgets_.ray->SetActive(claimable);
    widgets_.tick->SetActive(claimed);
    const float scale = claimable ? kClaimableScale : kOtherScale;
    widgets_.button->transform().SetLocalScale({scale, scale});
    widgets_.face->SetSprite(calendar_.TileFace(claimable, claimed));
    // Needed after a blank: ShowNothing leaves the face clear, and a new sprite alone would stay
    // invisible.
    widgets_.face->SetColor(engine::Color::White());
    widgets_.day->SetText(std::to_string(day + 1) + "天");
    // Built in two steps: gcc 12 takes "+" + to_string(...) for an overlapping copy.
    std::string value = "+";
    value += std::to_string(reward_->iValue);
    widgets_.value->SetText(std::move(value));
    widgets_.icon->SetSprite(engine::Resources::Load<engine::Sprite>(reward_->sprIcon));
    widgets_.icon->SetColor(claimable ? engine::Color::White() : kGreyIcon);
}

void CheckInDay::TurnRays(float degrees) {
    widgets_.ray->transform().SetLocalRotation(degrees);
}

void CheckInDay::Press() {
    widgets_.button->Click();
}

void CheckInDay::Claim() {
    if (!services_.tutorialGate().Allows()) return;
    // A blank tile's button still takes presses; its null reward stops them here, as does a day
    // that is not claimable.
    if (!reward_ || !calendar_.IsClaimable(day_)) return;
    services_.rewards().Show(reward_);
    calendar_.gameObject().SetActive(false);
    engine::Log::Info("Get reward me!");
}

void CheckInDay::ShowNothing() {
    reward_ = nullptr;
    for (const engine::Ref<engine::GameObject>& part :
         {widgets_.note, widgets_.ray, widgets_.tick}) {
        part->SetActive(false);
    }
    // Clear tints hide the face and icon without removing their sprites.
    widgets_.face->SetColor(engine::Color::Clear());
    widgets_.icon->SetColor(engine::Color::Clear());
    widgets_.day->SetText("");
    widgets_.value->SetText("");
    widgets_.button->transform().SetLocalScale({kOtherScale, kOtherScale});
}

}  // namespace game

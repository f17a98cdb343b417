/*
 * Builds a green button with an empty amount label, then ties it to a rewarded video. Layout gives
 * the button and the label back through its Widgets, and the component made with those Widgets
 * uses both in Start, so they must be in place by then. A press has to pass the tutorial's gate
 * and the ad check before the video is asked for.
 */
#include "game/screens/widgets/FreeGem.h"

#include "engine/core/GameObject.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/foundation/ClassEnums.h"
#include "game/monetization/AdManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/UiPanel.h"
#include "game/screens/ui/PlusText.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {

ui::UiNode FreeGem::Layout(engine::Vec2 at, Widgets& out) {
    using namespace ui;
    return Press("buThis", "ui/button_green", at, {420, 110})
        .Sliced()
        .With({
            Picture("icon", "icons/video", {-150, 2}, {80, 80}),
            Label("txtWatch", "看视频", {-30, 2}, {160, 70}, kButtonSize),
            Picture("gem", "ui/gem", {70, 2}, {64, 64}),
            Label("txtValue", "", {145, 2}, {120, 70}, kButtonSize)
                .Ink(kGold)
                .Align(engine::HorizontalAlign::Left)
                .Keep(out.value),
        })
        .Keep(out.button);
}

void FreeGem::Start() {
    // The listener holds a Ref and not a bare `this`, so a press that comes after the component is
    // gone does nothing.
    widgets_.button->onClick.AddListener([self = engine::Ref<FreeGem>(this)] {
        if (self) self->Pressed();
    });
    const RewardData* reward = services_.gameCatalogue().GetReward(Kinds::REWARD::ads_free_gem);
    // With no such reward in the catalogue the label stays empty, as Layout made it.
    if (reward) widgets_.value->SetText(ui::PlusText(reward->iValue));
}

void FreeGem::Pressed() {
    // A press the tutorial refuses ends without a sound; ui_cannot is kept for a missing video.
    if (!services_.tutorialGate().Allows()) return;
    AdManager& ads = services_.ads();
    if (!ads.IsRewardedVideoReady()) {
        services_.sound().PlaySound(vocab::SoundPlayer::SOUND::ui_cannot);
        return;
    }
    services_.sound().PlaySound(vocab::SoundPlayer::SOUND::ui_click_next);
    ads.WatchRewardedVideo(AdManager::REWARED_VIDEO::free_gem);
}

}  // namespace game

#include "game/screens/widgets/FreeGem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/ClassEnums.h"
#include "game/monetization/AdManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/UiPanel.h"
#include "game/screens/ui/PlusText.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

ui::UiNode FreeGem::Layout(engine::Vec2 at) {
    using namespace ui;
    return Press("buThis", "ui/button_green", at, {420, 110})
        .Sliced()
        .With({
            Picture("icon", "icons/video", {-150, 2}, {80, 80}),
            Label("txtWatch", "看视频", {-30, 2}, {160, 70}, kButtonSize),
            Picture("gem", "ui/gem", {70, 2}, {64, 64}),
            Label("txtValue", "", {145, 2}, {120, 70}, kButtonSize)
                .Ink(kGold)
                .Align(engine::HorizontalAlign::Left),
        });
}

void FreeGem::Start() {
    buThis = gameObject().GetComponent<engine::Button>();
    txtValue = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtValue");
    if (buThis) {
        buThis->onClick.AddListener(
            [self = engine::Ref<FreeGem>(this), button = engine::Ref<engine::Button>(buThis)] {
                if (self && button) self->SetButton(*button);
            });
    }
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const RewardData* reward = data ? data->GetReward(Kinds::REWARD::ads_free_gem) : nullptr;
    if (txtValue && reward) txtValue->SetText(ui::PlusText(reward->iValue));
}

void FreeGem::SetButton(engine::Button& _bu) {
    if (&_bu != buThis.Get() || !TutorialGate::Allows()) return;
    AdManager* ads = AdManager::Instance.Get();
    if (!ads || !ads->IsRewardedVideoReady()) {
        UiPanel::Sound(vocab::SoundPlayer::SOUND::ui_cannot);
        return;
    }
    UiPanel::Sound(vocab::SoundPlayer::SOUND::ui_click_next);
    ads->WatchRewardedVideo(AdManager::REWARED_VIDEO::free_gem);
}

}  // namespace game

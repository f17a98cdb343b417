#pragma once
// The video gifts: four gifts taken one after another, each for watching a rewarded video.
// The gift that may be taken next is lit, with its marker; the others are grey. The ad
// manager pays a gift after its video, through the reward popup.
//
// A gift is used up when its video has really been on the screen, so a video that never
// showed (none ready, or one that failed) leaves the gift to take again. The count lives in
// memory only: every launch starts again at the first gift.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/ClassEnums.h"
#include "game/screens/UiPopup.h"

namespace game {

class VideoGiftsPopup final : public UiPopup {
public:
    using REWARED_VIDEO = vocab::AdManager::REWARED_VIDEO;

    static constexpr int kGifts = 4;
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

    static engine::GameObject& Create(engine::Transform& canvas);

    VideoGiftsPopup() : UiPopup(POP_UP::video_reward) {}

    void Awake() override;
    void OnEnable() override;
    void SetButton(engine::Button& _bu) override;

    // Lights the gift that may be taken, if a video can be watched.
    void SetUp();
    void ButtonWatchAds(int _index);

public:
    // The number of the next gift (1 to 4; 5 once all four are taken).
    static int iIndex;

    engine::Ref<engine::Button> buClose;
    engine::Ref<engine::Button> buWacthAds1;
    engine::Ref<engine::Button> buWacthAds2;
    engine::Ref<engine::Button> buWacthAds3;
    engine::Ref<engine::Button> buWacthAds4;

private:
    [[nodiscard]] std::array<engine::Button*, kGifts> Gifts() const;
};

}  // namespace game

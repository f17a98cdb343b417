#pragma once
// The video gifts: four gifts taken one after another, each for watching a rewarded video.
// The gift that may be taken next is lit, with its marker; the others are grey. The ad
// manager pays a gift after its video, through the reward popup.
//
// A gift is used up when its video has really been on the screen, so a video that never
// showed (none ready, or one that failed) leaves the gift to take again. The count is the
// popup's, which lives for the run, and is kept in memory only: every launch starts again at
// the first gift.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/ClassEnums.h"
#include "game/screens/UiPopup.h"

namespace game {

class VideoGiftsPopup final : public UiPopup {
public:
    using REWARED_VIDEO = vocab::AdManager::REWARED_VIDEO;

    static constexpr int kGifts = 4;
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

    // A gift's button and the marker it wears while it may be taken.
    struct Gift {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Image> marker;
    };
    struct Widgets {
        engine::Ref<engine::Button> close;
        std::array<Gift, kGifts> gifts;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    VideoGiftsPopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::video_reward), widgets_(widgets) {}

    void Awake() override;
    void OnEnable() override;
    void Pressed(engine::Button& button) override;

    // The number of the gift that may be taken next (1 to 4; 5 once all four are taken).
    [[nodiscard]] int nextGift() const { return nextGift_; }

private:
    // Lights the gift that may be taken, if a video can be watched.
    void LightNextGift();
    void Watch(int gift);

private:
    Widgets widgets_;
    int nextGift_ = 1;
};

}  // namespace game

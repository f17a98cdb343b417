/*
 * Lays out four gift buttons and lets them be taken strictly in order, one rewarded video each.
 * Create builds the widgets and hands them to the component, and OnEnable lights at most one gift,
 * judging by the ad manager's readiness and nextGift_. A press on that gift goes through Watch,
 * which asks for the video and closes the popup. The count moves on only in the callback given to
 * the ad manager, so the lights follow it the next time the popup is enabled.
 */
#include "game/screens/popups/VideoGiftsPopup.h"

#include <string>

#include "game/monetization/AdManager.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"

namespace game {

namespace {

using REWARED_VIDEO = VideoGiftsPopup::REWARED_VIDEO;

// Gift n is asked for as gift_n (gift_1 follows free_gem).
REWARED_VIDEO GiftVideo(int gift) {
    // Gift 3 becomes the value of gift_1 plus 2, so gift_1 to gift_4 must stay consecutive in the
    // enum.
    return static_cast<REWARED_VIDEO>(EnumValue(REWARED_VIDEO::gift_1) + gift - 1);
}

// A gift's button: its marker, its picture and its words.
ui::UiNode GiftButton(int gift, float x, VideoGiftsPopup::Gift& out) {
    using namespace ui;
    std::string number = std::to_string(gift);
    return Press("buWacthAds" + number, "ui/checkin_tile", {x, -10}, {250, 330})
        .Pressed("ui/checkin_tile_today")
        .With({
            Picture("marker", "ui/gift_marker", {92, 130}, {84, 84}).Keep(out.marker),
            Picture("icon", "icons/gift_pack_" + number, {0, 40}, {170, 170}),
            Label("txtGift", "礼包 " + number, {0, -78}, {230, 50}, kBodySize),
            Picture("video", "icons/video", {0, -128}, {64, 64}),
        })
        .Keep(out.button)
        .Keep(out.face);
}

}  // namespace

engine::GameObject& VideoGiftsPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    Widgets w;
    // The Keep slots fill w while Build runs, so w must outlive that call and is complete before
    // the component copies it.
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("video_reward")
                     .Hidden()
                     .With({
                         Dim(),
                         Board("board", "ui/board_large", {1300, 720}),
                         Ribbon("title", "ui/board_title", {0, 345}, "视频礼包"),
                         Press("buClose", "ui/button_close", {590, 300}).Keep(w.close),
                         Label("txtHint", "每看完一段视频, 就能打开下一个礼包", {0, 215},
                               {1100, 60}, kBodySize),
                         GiftButton(1, -450, w.gifts[0]),
                         GiftButton(2, -150, w.gifts[1]),
                         GiftButton(3, 150, w.gifts[2]),
                         GiftButton(4, 450, w.gifts[3]),
                         Label("txtContent", "礼包里有手雷、冰冻弹、毒气弹和巨型炸弹", {0, -260},
                               {1100, 50}, kSmallSize),
                     }));
    root.AddComponent<VideoGiftsPopup>(services, w);
    return root;
}

void VideoGiftsPopup::Awake() {
    Bind(*widgets_.close);
    for (const Gift& gift : widgets_.gifts)
        Bind(*gift.button);
    SetKeys(widgets_.close.Get(), nullptr);
}

void VideoGiftsPopup::OnEnable() {
    LightNextGift();
}

void VideoGiftsPopup::LightNextGift() {
    // Once all four are taken nextGift_ is 5, which fails the range test and leaves every gift
    // grey.
    const bool open =
        services().ads().IsRewardedVideoReady() && nextGift_ >= 1 && nextGift_ <= kGifts;
    for (int n = 1; n <= kGifts; ++n) {
        const Gift& gift = widgets_.gifts[static_cast<std::size_t>(n - 1)];
        const bool lit = open && n == nextGift_;
        gift.face->SetColor(lit ? engine::Color::White() : kGrey);
        gift.marker->SetColor(lit ? engine::Color::White() : engine::Color::Clear());
    }
}

void VideoGiftsPopup::Pressed(engine::Button& button) {
    if (&button == widgets_.close.Get()) {
        Sound(SOUND::ui_click_next);
        Hide();
        return;
    }
    for (int n = 1; n <= kGifts; ++n) {
        if (widgets_.gifts[static_cast<std::size_t>(n - 1)].button.Get() == &button) Watch(n);
    }
}

void VideoGiftsPopup::Watch(int gift) {
    Sound(SOUND::ui_click_next);
    // A gift out of turn makes its click and nothing more; the popup stays open.
    if (gift != nextGift_) return;
    AdManager& ads = services().ads();
    // Readiness is asked again, since the lights were set when the popup was enabled and may be
    // out of date.
    if (ads.IsRewardedVideoReady() && nextGift_ >= 1 && nextGift_ <= kGifts) {
        // Used up once its video is on the screen; a press that shows nothing costs nothing.
        ads.WatchRewardedVideo(GiftVideo(gift), [self = engine::Ref<VideoGiftsPopup>(this), gift] {
            // The popup may be gone by now, hence the Ref. The comparison lets one request advance
            // the count only once: after gift 2 it stands at 3, and a second call changes nothing.
            if (self && self->nextGift_ == gift) ++self->nextGift_;
        });
    }
    Hide();
}

}  // namespace game

#include "game/screens/popups/VideoGiftsPopup.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/monetization/AdManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

int VideoGiftsPopup::iIndex = 1;

namespace {

using REWARED_VIDEO = VideoGiftsPopup::REWARED_VIDEO;

// Gift n is asked for as gift_n (gift_1 follows free_gem).
REWARED_VIDEO GiftVideo(int gift) {
    return static_cast<REWARED_VIDEO>(EnumValue(REWARED_VIDEO::gift_1) + gift - 1);
}

// A gift's button: its marker first (the code finds it there), then its picture and words.
ui::UiNode GiftButton(int gift, float x) {
    using namespace ui;
    std::string number = std::to_string(gift);
    return Press("buWacthAds" + number, "ui/checkin_tile", {x, -10}, {250, 330})
        .Pressed("ui/checkin_tile_today")
        .With({
            Picture("marker", "ui/gift_marker", {92, 130}, {84, 84}),
            Picture("icon", "icons/gift_pack_" + number, {0, 40}, {170, 170}),
            Label("txtGift", "礼包 " + number, {0, -78}, {230, 50}, kBodySize),
            Picture("video", "icons/video", {0, -128}, {64, 64}),
        });
}

engine::Image* MarkerOf(engine::Button* button) {
    if (!button || button->transform().children().empty()) return nullptr;
    return button->transform().children().front()->gameObject().GetComponent<engine::Image>();
}

}  // namespace

engine::GameObject& VideoGiftsPopup::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("video_reward")
                     .Hidden()
                     .With({
                         Dim(),
                         Board("board", "ui/board_large", {1300, 720}),
                         Ribbon("title", "ui/board_title", {0, 345}, "视频礼包"),
                         Press("buClose", "ui/button_close", {590, 300}),
                         Label("txtHint", "每看完一段视频, 就能打开下一个礼包", {0, 215},
                               {1100, 60}, kBodySize),
                         GiftButton(1, -450),
                         GiftButton(2, -150),
                         GiftButton(3, 150),
                         GiftButton(4, 450),
                         Label("txtContent", "礼包里有手雷、冰冻弹、毒气弹和巨型炸弹", {0, -260},
                               {1100, 50}, kSmallSize),
                     }));
    root.AddComponent<VideoGiftsPopup>();
    return root;
}

void VideoGiftsPopup::Awake() {
    buClose = BindButton("buClose");
    buWacthAds1 = BindButton("buWacthAds1");
    buWacthAds2 = BindButton("buWacthAds2");
    buWacthAds3 = BindButton("buWacthAds3");
    buWacthAds4 = BindButton("buWacthAds4");
    SetKeys(buClose.Get(), nullptr);
}

void VideoGiftsPopup::OnEnable() {
    SetUp();
}

void VideoGiftsPopup::SetUp() {
    AdManager* ads = AdManager::Instance.Get();
    const bool open = ads && ads->IsRewardedVideoReady() && iIndex >= 1 && iIndex <= kGifts;
    std::array<engine::Button*, kGifts> gifts = Gifts();
    for (int n = 1; n <= kGifts; ++n) {
        engine::Button* button = gifts[static_cast<std::size_t>(n - 1)];
        const bool lit = open && n == iIndex;
        if (auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr)
            image->SetColor(lit ? engine::Color::White() : kGrey);
        if (engine::Image* marker = MarkerOf(button))
            marker->SetColor(lit ? engine::Color::White() : engine::Color::Clear());
    }
}

void VideoGiftsPopup::SetButton(engine::Button& _bu) {
    if (&_bu == buClose.Get()) {
        Sound(SOUND::ui_click_next);
        Hide();
        return;
    }
    std::array<engine::Button*, kGifts> gifts = Gifts();
    for (int n = 1; n <= kGifts; ++n) {
        if (gifts[static_cast<std::size_t>(n - 1)] == &_bu) ButtonWatchAds(n);
    }
}

void VideoGiftsPopup::ButtonWatchAds(int _index) {
    Sound(SOUND::ui_click_next);
    if (_index != iIndex) return;
    AdManager* ads = AdManager::Instance.Get();
    if (ads && ads->IsRewardedVideoReady() && iIndex >= 1 && iIndex <= kGifts) {
        // Used up once its video is on the screen; a press that shows nothing costs nothing.
        ads->WatchRewardedVideo(GiftVideo(_index), [_index] {
            if (iIndex == _index) ++iIndex;
        });
    }
    Hide();
}

std::array<engine::Button*, VideoGiftsPopup::kGifts> VideoGiftsPopup::Gifts() const {
    return {buWacthAds1.Get(), buWacthAds2.Get(), buWacthAds3.Get(), buWacthAds4.Get()};
}

}  // namespace game

/*
 * Builds the test video's window and runs one playback in it at a time. Show takes a Play, Update
 * moves its clock and picture, and the clock, the two buttons and the outcome chosen at start-up
 * all lead to End, which hides the window and reports how it ended. The playing_ flag ties them
 * together: Show refuses while it is set, and the other paths do nothing once it is clear.
 */
#include "game/monetization/standins/TestVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/MainThread.h"
#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

namespace {

constexpr engine::Color kNight = engine::Color::FromRgb(0x141019);
constexpr engine::Color kScreen = engine::Color::FromRgb(0x23324a);

}  // namespace

engine::GameObject& TestVideoOverlay::Create(engine::Transform& canvas, AdsOutcome outcome) {
    using namespace ui;
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    const engine::Color white = engine::Color::White();
    Widgets w;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group(kName, {}, screen)
            .Hidden()
            .With({
                Picture("backdrop", "", {}, screen).Tint(kNight).Blocks(),
                Picture("frame", "", {0, 90}, {1296, 736}).Tint(kGold.WithAlpha(0.6f)),
                Picture("screen", "", {0, 90}, {1280, 720}).Tint(kScreen),
                Label("txtTag", "测试广告", {-500, 400}, {240, 60}, kBodySize).Ink(kGold),
                Label("txtSource", "", {0, 330}, {1100, 70}, kButtonSize).Keep(w.source),
                Group("objPlay", {0, 140})
                    .With({
                        Picture("icon", "icons/video", {}, {220, 220}),
                    })
                    .Keep(w.play),
                Label("txtNotice", "这是测试视频, 不是真正的广告: 不连网络, 不花钱。", {0, -40},
                      {1180, 60}, kBodySize),
                Label("txtReward", "", {0, -110}, {1100, 60}, kBodySize).Ink(kGold).Keep(w.reward),
                Picture("barFrame", "ui/bar_loading_frame", {-60, -210}, {900, 72}).Sliced(),
                Picture("imaProgress", "ui/bar_loading_fill", {-60, -210}, {872, 48})
                    .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left)
                    .Keep(w.progress),
                Label("txtTime", "", {480, -210}, {200, 70}, kButtonSize).Keep(w.time),
                Press("buSkip", "ui/button_wood", {-220, -390})
                    .Caption("跳过", kButtonSize, white)
                    .Keep(w.skip),
                Press("buFail", "ui/button_red", {220, -390})
                    .Caption("模拟失败", kButtonSize, white)
                    .Keep(w.fail),
            }));
    // Build has filled w through the Keep calls by now. The component stores its own copy, so
    // adding it any earlier would leave it with empty references.
    root.AddComponent<TestVideoOverlay>(outcome, w);
    return root;
}

void TestVideoOverlay::Awake() {
    Bind(*widgets_.skip);
    Bind(*widgets_.fail);
    // Esc skips, as a phone's back key leaves a video.
    SetKeys(widgets_.skip.Get(), nullptr);
}

bool TestVideoOverlay::Show(Play play) {
    if (playing_) return false;
    playing_ = true;
    play_ = std::move(play);
    elapsed_ = 0.0f;
    // The ending is posted, not called here, so Show has returned true before the caller hears of
    // the failure. playing_ is already set, so a second Show in between is refused. The Ref lets
    // the posted call find out that the overlay has gone.
    if (outcome_ == AdsOutcome::fail) {
        engine::MainThread::Post([self = engine::Ref<TestVideoOverlay>(this)] {
            if (self) self->End(Ending::Failed);
        });
        return true;
    }
    gameObject().SetActive(true);
    widgets_.source->SetText(play_.source + " · 测试视频");
    widgets_.reward->SetText(play_.rewarded ? "看完整段视频就能领取奖励" : "这段广告没有奖励");
    ShowProgress();
    if (play_.opened) play_.opened();
    return true;
}

void TestVideoOverlay::Update() {
    if (!playing_) return;
    // Unscaled time keeps the video running while the game's own time is slowed or stopped.
    elapsed_ += engine::Time::unscaledDeltaTime();
    ShowProgress();
    if (outcome_ == AdsOutcome::skip && elapsed_ >= kSelfSkipSeconds) {
        End(Ending::Skipped);
    } else if (elapsed_ >= kVideoSeconds) {
        End(Ending::Finished);
    }
}

void TestVideoOverlay::Pressed(engine::Button& button) {
    if (!playing_) return;
    if (&button == widgets_.skip.Get()) {
        End(Ending::Skipped);
    } else if (&button == widgets_.fail.Get()) {
        End(Ending::Failed);
    }
}

void TestVideoOverlay::ShowProgress() {
    float share = std::min(elapsed_ / kVideoSeconds, 1.0f);
    widgets_.progress->SetFillAmount(share);
    // The count rounds up: 5 at the start, and 3 when 2 seconds have passed (2.9999 rounds up to
    // 3). The small subtraction keeps a rounding error just above 3 from showing 4.
    int left = static_cast<int>(std::ceil(kVideoSeconds - elapsed_ - 1e-4f));
    widgets_.time->SetText(std::to_string(std::max(left, 0)) + " 秒");
    // The play mark breathes, so the window reads as a video and not a frozen board.
    float scale = 1.0f + 0.08f * std::sin(elapsed_ * 6.0f);
    widgets_.play->transform().SetLocalScale({scale, scale});
}

void TestVideoOverlay::End(Ending ending) {
    if (!playing_) return;
    playing_ = false;
    gameObject().SetActive(false);
    // The flag is cleared and the Play moved out before the callback runs, so `ended` may call
    // Show for the next video without being refused or having its own function overwritten while
    // it runs.
    Play play = std::move(play_);
    play_ = {};
    if (play.ended) play.ended(ending);
}

}  // namespace game

#include "game/monetization/standins/TestVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/MainThread.h"
#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/ui/TableWords.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

namespace {

constexpr engine::Color kNight = engine::Color::FromRgb(0x141019);
constexpr engine::Color kScreen = engine::Color::FromRgb(0x23324a);

}  // namespace

engine::GameObject& TestVideoOverlay::Create(engine::Transform& canvas, TextTable& t,
                                             AdsOutcome outcome) {
    using namespace ui;
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    const engine::Color white = engine::Color::White();
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group(kName, {}, screen)
            .Hidden()
            .With({
                Picture("backdrop", "", {}, screen).Tint(kNight).Blocks(),
                Picture("frame", "", {0, 90}, {1296, 736}).Tint(kGold.WithAlpha(0.6f)),
                Picture("screen", "", {0, 90}, {1280, 720}).Tint(kScreen),
                Label("txtTag", Words::Of(t, "video.tag"), {-500, 400}, {240, 60}, kBodySize)
                    .Ink(kGold),
                Label("txtSource", "", {0, 330}, {1100, 70}, kButtonSize),
                Group("objPlay", {0, 140})
                    .With({
                        Picture("icon", "icons/video", {}, {220, 220}),
                    }),
                Label("txtNotice", Words::Of(t, "video.notice"), {0, -40}, {1180, 60}, kBodySize),
                Label("txtReward", "", {0, -110}, {1100, 60}, kBodySize).Ink(kGold),
                Picture("barFrame", "ui/bar_loading_frame", {-60, -210}, {900, 72}).Sliced(),
                Picture("imaProgress", "ui/bar_loading_fill", {-60, -210}, {872, 48})
                    .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left),
                Label("txtTime", "", {480, -210}, {200, 70}, kButtonSize),
                Press("buSkip", "ui/button_wood", {-220, -390})
                    .Caption(Words::Of(t, "video.skip"), kButtonSize, white),
                Press("buFail", "ui/button_red", {220, -390})
                    .Caption(Words::Of(t, "video.fail"), kButtonSize, white),
            }));
    root.AddComponent<TestVideoOverlay>(t, outcome);
    return root;
}

void TestVideoOverlay::Awake() {
    buSkip = BindButton("buSkip");
    buFail = BindButton("buFail");
    txtSource = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtSource");
    txtReward = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtReward");
    txtTime = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtTime");
    imaProgress = ui::UiBuilder::Find<engine::Image>(gameObject(), "imaProgress");
    objPlay = ui::UiBuilder::FindObject(gameObject(), "objPlay");
    // Esc skips, as a phone's back key leaves a video.
    SetKeys(buSkip.Get(), nullptr);
}

bool TestVideoOverlay::Show(Play play) {
    if (playing_) return false;
    playing_ = true;
    play_ = std::move(play);
    fElapsed_ = 0.0f;
    if (outcome_ == AdsOutcome::fail) {
        engine::MainThread::Post([self = engine::Ref<TestVideoOverlay>(this)] {
            if (self) self->End(Ending::Failed);
        });
        return true;
    }
    gameObject().SetActive(true);
    if (texts_) {
        TextTable& texts = *texts_;
        if (txtSource)
            ui::TableWords::Say(*txtSource,
                                ui::Words::Of(texts, "video.source", {texts.Get(play_.source)}));
        if (txtReward)
            ui::TableWords::Say(
                *txtReward,
                ui::Words::Of(texts, play_.rewarded ? "video.rewarded" : "video.no_reward"));
    }
    ShowProgress();
    if (play_.opened) play_.opened();
    return true;
}

void TestVideoOverlay::Update() {
    if (!playing_) return;
    fElapsed_ += engine::Time::unscaledDeltaTime();
    ShowProgress();
    if (outcome_ == AdsOutcome::skip && fElapsed_ >= kSelfSkipSeconds) {
        End(Ending::Skipped);
    } else if (fElapsed_ >= kVideoSeconds) {
        End(Ending::Finished);
    }
}

void TestVideoOverlay::Pressed(engine::Button& button) {
    if (!playing_) return;
    if (&button == buSkip.Get()) {
        End(Ending::Skipped);
    } else if (&button == buFail.Get()) {
        End(Ending::Failed);
    }
}

void TestVideoOverlay::ShowProgress() {
    float share = std::min(fElapsed_ / kVideoSeconds, 1.0f);
    if (imaProgress) imaProgress->SetFillAmount(share);
    if (txtTime) {
        int left = static_cast<int>(std::ceil(kVideoSeconds - fElapsed_ - 1e-4f));
        ui::Words seconds = std::to_string(std::max(left, 0));
        if (texts_) seconds = ui::Words::Of(*texts_, "video.seconds", {seconds.plain});
        ui::TableWords::Say(*txtTime, std::move(seconds));
    }
    // The play mark breathes, so the window reads as a video and not a frozen board.
    if (objPlay) {
        float scale = 1.0f + 0.08f * std::sin(fElapsed_ * 6.0f);
        objPlay->transform().SetLocalScale({scale, scale});
    }
}

void TestVideoOverlay::End(Ending ending) {
    if (!playing_) return;
    playing_ = false;
    gameObject().SetActive(false);
    Play play = std::move(play_);
    play_ = {};
    if (play.ended) play.ended(ending);
}

}  // namespace game

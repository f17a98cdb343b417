/*
 * Plays the part of an ad network with a timer and the shared video window. An ad goes from asked
 * for, to loaded once its time has come, to used up by showing, and must then be asked for again.
 * Its subscriber hears opening, then the reward if one was earned, then closing. Each interstitial
 * is an object of its own, while the rewarded video is a single one that lives as long as the
 * network.
 */
#include "game/monetization/standins/TestFirstAdNetwork.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/time/Time.h"

namespace game {

namespace {

using Ending = TestVideoOverlay::Ending;

// With no window, or with the outcome `none`, a load request is dropped, so the ad never becomes
// loaded.
bool CanFill(const engine::Ref<TestVideoOverlay>& overlay) {
    return overlay && overlay->outcome() != StandInChoice::AdsOutcome::none;
}

class TestBanner final : public FirstAdNetwork::Banner {
public:
    explicit TestBanner(engine::Ref<engine::GameObject> strip) : strip_(std::move(strip)) {}
    void Load(const AdRequest&) override {}
    void Hide() override {
        if (strip_) strip_->SetActive(false);
    }

private:
    engine::Ref<engine::GameObject> strip_;
};

}  // namespace

// A full-screen ad or the rewarded video: it takes a while to load once asked for, is used up
// by showing it, and plays in the test window, telling its subscriber how it went.
class TestFirstAdNetwork::TestAd final : public FirstAdNetwork::FullScreenAd,
                                         public FirstAdNetwork::RewardedVideo {
public:
    TestAd(engine::Ref<TestVideoOverlay> overlay, bool rewarded)
        : overlay_(std::move(overlay)), rewarded_(rewarded) {}

    void Load(const AdRequest& request) override { Load(request, {}); }
    void Load(const AdRequest&, std::string_view) override {
        // A repeated request is ignored, so it cannot push the ready time back: asked for at 10.0
        // and again at 10.5, the ad is still ready at 11.0.
        if (!CanFill(overlay_) || requested_) return;
        requested_ = true;
        readyAt_ = engine::Time::unscaledTime() + kLoadSeconds;
    }
    [[nodiscard]] bool IsLoaded() const override {
        // Both parts are needed: `readyAt_` keeps its old, already passed time after a showing,
        // and only `requested_` tells that the ad is used up.
        return requested_ && engine::Time::unscaledTime() >= readyAt_;
    }
    void Subscribe(AdReports reports) override { reports_ = std::move(reports); }
    void Show() override {
        TestVideoOverlay* overlay = overlay_.Get();
        if (!IsLoaded() || !overlay) {
            engine::Log::Warning("TEST ADS: no ad is loaded");
            return;
        }
        // The ad is spent before the window is asked, so it needs a new Load even when the window
        // turns it down.
        requested_ = false;
        // Shared by the two callbacks below, which outlive this call; it tells the ending whether
        // the opening ever came.
        auto opened = std::make_shared<bool>(false);
        TestVideoOverlay::Play play;
        play.source = kSource;
        play.rewarded = rewarded_;
        // The callbacks hold copies of the reports and not `this`, so they still work if the ad is
        // destroyed or subscribed anew while its video plays.
        play.opened = [opened, reports = reports_] {
            *opened = true;
            if (reports.opening) reports.opening();
        };
        play.ended = [opened, reports = reports_, rewarded = rewarded_](Ending ending) {
            // An ad that never showed reports nothing; one that showed always closes.
            if (!*opened) return;
            // The reward goes out before the closing, so a subscriber already knows of it when the
            // ad closes. A skipped rewarded video reports only the closing.
            if (rewarded && ending == Ending::Finished && reports.rewarded) reports.rewarded();
            if (reports.closed) reports.closed();
        };
        if (!overlay->Show(std::move(play)))
            engine::Log::Warning("TEST ADS: a video is already on");
    }

private:
    engine::Ref<TestVideoOverlay> overlay_;
    bool rewarded_;
    bool requested_ = false;
    float readyAt_ = 0.0f;
    AdReports reports_;
};

// `video_` is built from the member `overlay_`, as the parameter has been moved from by then; this
// relies on `overlay_` being declared before `video_`.
TestFirstAdNetwork::TestFirstAdNetwork(engine::Ref<TestVideoOverlay> overlay,
                                       engine::Ref<engine::GameObject> banner)
    : overlay_(std::move(overlay)),
      banner_(std::move(banner)),
      video_(std::make_unique<TestAd>(overlay_, true)) {}

// Defined here because the unique_ptr needs the complete TestAd to delete it, and the header only
// declares that class.
TestFirstAdNetwork::~TestFirstAdNetwork() = default;

void TestFirstAdNetwork::Initialize(std::string_view appId, std::function<void()> onInitialized) {
    engine::Log::Info("TEST ADS: the first test network starts for ", appId,
                      "; it shows test videos only");
    // Posted to the frame loop instead of called here, so the caller is not answered in the middle
    // of its own call.
    if (onInitialized) engine::MainThread::Post(std::move(onInitialized));
}

std::shared_ptr<FirstAdNetwork::Banner> TestFirstAdNetwork::CreateBanner(std::string_view) {
    return std::make_shared<TestBanner>(banner_);
}

std::shared_ptr<FirstAdNetwork::FullScreenAd> TestFirstAdNetwork::CreateInterstitial(
    std::string_view) {
    return std::make_shared<TestAd>(overlay_, false);
}

FirstAdNetwork::RewardedVideo& TestFirstAdNetwork::SharedRewardedVideo() {
    return *video_;
}

}  // namespace game

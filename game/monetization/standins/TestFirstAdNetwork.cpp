#include "game/monetization/standins/TestFirstAdNetwork.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/time/Time.h"

namespace game {

namespace {

using Ending = TestVideoOverlay::Ending;

// An ad that takes a while to load once asked for, and is used up by showing it.
class Loading {
public:
    void Load(bool canFill) {
        if (!canFill || requested_) return;
        requested_ = true;
        readyAt_ = engine::Time::unscaledTime() + TestFirstAdNetwork::kLoadSeconds;
    }
    [[nodiscard]] bool IsLoaded() const {
        return requested_ && engine::Time::unscaledTime() >= readyAt_;
    }
    void Use() { requested_ = false; }

private:
    bool requested_ = false;
    float readyAt_ = 0.0f;
};

// Plays one ad in the test window and tells `reports` how it went.
void PlayAd(TestVideoOverlay* overlay, bool rewarded, const AdReports& reports) {
    if (!overlay) return;
    auto opened = std::make_shared<bool>(false);
    TestVideoOverlay::Play play;
    play.source = TestFirstAdNetwork::kSource;
    play.rewarded = rewarded;
    play.opened = [opened, reports] {
        *opened = true;
        if (reports.opening) reports.opening();
    };
    play.ended = [opened, reports, rewarded](Ending ending) {
        // An ad that never showed reports nothing; one that showed always closes.
        if (!*opened) return;
        if (rewarded && ending == Ending::Finished && reports.rewarded) reports.rewarded();
        if (reports.closed) reports.closed();
    };
    if (!overlay->Show(std::move(play))) engine::Log::Warning("TEST ADS: a video is already on");
}

bool CanFill(const engine::Ref<TestVideoOverlay>& overlay) {
    return overlay && overlay->outcome() != StandInChoice::AdsOutcome::none;
}

class TestBanner final : public FirstAdNetwork::Banner {
public:
    explicit TestBanner(engine::Ref<engine::GameObject> strip) : strip_(std::move(strip)) {}
    void Load(const AdRequest&) override { loaded_ = true; }
    void Show() override {
        if (loaded_ && strip_) strip_->SetActive(true);
    }
    void Hide() override {
        if (strip_) strip_->SetActive(false);
    }

private:
    engine::Ref<engine::GameObject> strip_;
    bool loaded_ = false;
};

class TestFullScreenAd final : public FirstAdNetwork::FullScreenAd {
public:
    explicit TestFullScreenAd(engine::Ref<TestVideoOverlay> overlay)
        : overlay_(std::move(overlay)) {}
    void Load(const AdRequest&) override { loading_.Load(CanFill(overlay_)); }
    [[nodiscard]] bool IsLoaded() const override { return loading_.IsLoaded(); }
    void Show() override {
        if (!loading_.IsLoaded()) return;
        loading_.Use();
        PlayAd(overlay_.Get(), false, reports_);
    }
    void Subscribe(AdReports reports) override { reports_ = std::move(reports); }

private:
    engine::Ref<TestVideoOverlay> overlay_;
    Loading loading_;
    AdReports reports_;
};

}  // namespace

class TestFirstAdNetwork::TestVideo final : public FirstAdNetwork::RewardedVideo {
public:
    explicit TestVideo(engine::Ref<TestVideoOverlay> overlay) : overlay_(std::move(overlay)) {}
    void Load(const AdRequest&, std::string_view) override { loading_.Load(CanFill(overlay_)); }
    [[nodiscard]] bool IsLoaded() const override { return loading_.IsLoaded(); }
    void Show() override {
        if (!loading_.IsLoaded()) {
            engine::Log::Warning("TEST ADS: no rewarded video is loaded");
            return;
        }
        loading_.Use();
        PlayAd(overlay_.Get(), true, reports_);
    }
    void Subscribe(AdReports reports) override { reports_ = std::move(reports); }

private:
    engine::Ref<TestVideoOverlay> overlay_;
    Loading loading_;
    AdReports reports_;
};

TestFirstAdNetwork::TestFirstAdNetwork(engine::Ref<TestVideoOverlay> overlay,
                                       engine::Ref<engine::GameObject> banner)
    : overlay_(std::move(overlay)),
      banner_(std::move(banner)),
      video_(std::make_unique<TestVideo>(overlay_)) {}

TestFirstAdNetwork::~TestFirstAdNetwork() = default;

void TestFirstAdNetwork::Initialize(std::string_view appId, std::function<void()> onInitialized) {
    engine::Log::Info("TEST ADS: the first test network starts for ", appId,
                      "; it shows test videos only");
    if (onInitialized) engine::MainThread::Post(std::move(onInitialized));
}

std::shared_ptr<FirstAdNetwork::Banner> TestFirstAdNetwork::CreateBanner(std::string_view) {
    return std::make_shared<TestBanner>(banner_);
}

std::shared_ptr<FirstAdNetwork::FullScreenAd> TestFirstAdNetwork::CreateInterstitial(
    std::string_view) {
    return std::make_shared<TestFullScreenAd>(overlay_);
}

FirstAdNetwork::RewardedVideo& TestFirstAdNetwork::SharedRewardedVideo() {
    return *video_;
}

}  // namespace game

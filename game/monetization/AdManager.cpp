/*
 * Loads and shows ads from two networks and pays for the videos watched. Start schedules Init,
 * which sets up each network that is switched on and present. WatchRewardedVideo tries the first
 * network, then the second, keeping the video in videoShowing_ and the caller's callback in
 * onShown_. Network reports are posted to the main thread, where the handlers run the callback,
 * announce opening and closing on the hub, and pay through PayVideo.
 */
#include "game/monetization/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"

namespace game {

namespace {

using REWARED_VIDEO = AdManager::REWARED_VIDEO;
using REWARD = Kinds::REWARD;

// The reward record a gift or the free gems pay; nothing for the double gems and Null.
std::optional<REWARD> RewardOf(REWARED_VIDEO video) {
    switch (video) {
        case REWARED_VIDEO::free_gem:
            return REWARD::ads_free_gem;
        case REWARED_VIDEO::gift_1:
            return REWARD::ads_gift_pack_1;
        case REWARED_VIDEO::gift_2:
            return REWARD::ads_gift_pack_2;
        case REWARED_VIDEO::gift_3:
            return REWARD::ads_gift_pack_3;
        case REWARED_VIDEO::gift_4:
            return REWARD::ads_gift_pack_4;
        case REWARED_VIDEO::Null:
        case REWARED_VIDEO::x2Gem:
            break;
    }
    return std::nullopt;
}

}  // namespace

AdManager::AdManager(Design design, std::shared_ptr<FirstAdNetwork> net1,
                     std::shared_ptr<SecondAdNetwork> net2, const GameCatalogue& game,
                     VideoRewards& rewards)
    : showAdsNet1_(design.showAdsNet1),
      showAdsNet2_(design.showAdsNet2),
      testAdsNet1_(design.testAdsNet1),
      net1_(std::move(net1)),
      net2_(std::move(net2)),
      game_(game),
      rewards_(rewards) {}

void AdManager::Start() {
    Invoke("Init", kInitDelaySeconds, [this] { Init(); });
}

// ---- start-up and loading -------------------------------------------------------------

void AdManager::Init() {
    // A second call must not subscribe to the shared rewarded video again, or each report would be
    // handled twice.
    if (initialized_) return;
    initialized_ = true;
    if (showAdsNet1_ && net1_) {
        // Comes first because Initialize and the requests below read the copied ids.
        CopyIdsFromGameInfo();
        net1_->Initialize(appIdNet1_, [] {});
        RequestBanner();
        RequestInterstitial();
        // Must be set before RequestRewardedVideo, which returns at once while this pointer is
        // null. Unlike the full-screen ad, this one object serves every video, so it is subscribed
        // to only here.
        rewardedVideoNet1_ = &net1_->SharedRewardedVideo();
        RequestRewardedVideo();
        rewardedVideoNet1_->Subscribe(
            {.opening = OnFrameLoop(&AdManager::HandleRewardedVideoOpening),
             .closed = OnFrameLoop(&AdManager::HandleRewardedVideoClosed),
             .rewarded = OnFrameLoop(&AdManager::HandleRewardedVideoRewarded)});
    }
    if (showAdsNet2_ && net2_) {
        if (const InfoGame* info = game_.GameInfo()) gameIdNet2_ = info->strNet2_Id;
        net2_->Initialize(gameIdNet2_);
    }
}

void AdManager::RequestBanner() {
    if (!net1_) return;
    banner_ = net1_->CreateBanner(bannerIdNet1_);
    banner_->Load(BuildRequest());
    // Hidden as soon as its load is requested, so that loading a banner does not by itself put it
    // on the screen.
    HideBanner();
}

void AdManager::RequestInterstitial() {
    if (!net1_) return;
    interstitial_ = net1_->CreateInterstitial(interstitialIdNet1_);
    // Every new full-screen ad is listened to, so that each one that closes gives the sound
    // back and loads the next.
    interstitial_->Subscribe({.opening = OnFrameLoop(&AdManager::HandleFullScreenAdOpening),
                              .closed = OnFrameLoop(&AdManager::HandleFullScreenAdClosed),
                              .rewarded = {}});
    interstitial_->Load(BuildRequest());
}

void AdManager::RequestRewardedVideo() {
    if (!showAdsNet1_ || !rewardedVideoNet1_) return;
    rewardedVideoNet1_->Load(BuildRequest(), rewardedVideoIdNet1_);
}

// ---- readiness ------------------------------------------------------------------------

bool AdManager::IsRewardedVideoReadyOnNet1() const {
    return showAdsNet1_ && rewardedVideoNet1_ && rewardedVideoNet1_->IsLoaded();
}

bool AdManager::IsReadyOnNet2() const {
    engine::Log::Info("ADS: the second network is ",
                      net2_ && net2_->IsReady() ? "ready" : "not ready");
    return net2_ && net2_->IsReady();
}

bool AdManager::IsRewardedVideoReady() const {
    return IsRewardedVideoReadyOnNet1() || IsReadyOnNet2();
}

// ---- rewarded videos ------------------------------------------------------------------

bool AdManager::WatchRewardedVideo(REWARED_VIDEO video, std::function<void()> onShown) {
    // True means a network was asked to show the video, not that it has been seen; onShown runs
    // later, from VideoShown. On false the callback is dropped without being called.
    if (IsRewardedVideoReadyOnNet1()) {
        onShown_ = std::move(onShown);
        ShowRewardedVideoOnNet1(video);
        return true;
    }
    // The first network had nothing ready, so it is asked to load again, even if the second
    // network serves this request.
    RequestRewardedVideo();
    if (IsReadyOnNet2() && showAdsNet2_) {
        onShown_ = std::move(onShown);
        ShowRewardedVideoOnNet2(video);
        return true;
    }
    return false;
}

void AdManager::ShowRewardedVideoOnNet1(REWARED_VIDEO video) {
    if (!rewardedVideoNet1_) return;
    // Noted before Show, because the network's reports do not say which video they are about;
    // PayVideo reads it from here.
    videoShowing_ = video;
    rewardedVideoNet1_->Show();
}

void AdManager::ShowRewardedVideoOnNet2(REWARED_VIDEO video) {
    if (!showAdsNet2_ || !net2_) return;
    videoShowing_ = video;
    // The result may arrive after this manager is gone, so the callback holds a Ref and looks it
    // up again on the main thread.
    engine::Ref<AdManager> self(this);
    net2_->Show(kNet2Placement, [self](ShowResult result) {
        engine::MainThread::Post([self, result] {
            if (AdManager* manager = self.Get()) manager->HandleShowResult(result);
        });
    });
    // This network reports only a result, so the opening is announced here; HandleShowResult posts
    // the matching close whatever the result.
    EventHub::PostAdsOpening();
}

// ---- the banner -----------------------------------------------------------------------

void AdManager::HideBanner() {
    if (banner_) banner_->Hide();
}

// ---- reports --------------------------------------------------------------------------

void AdManager::HandleFullScreenAdOpening() {
    EventHub::PostAdsOpening();
}

void AdManager::HandleFullScreenAdClosed() {
    // A full-screen ad is not reused: closing one creates, subscribes to and loads a new one.
    RequestInterstitial();
    EventHub::PostAdsClosed();
}

void AdManager::HandleRewardedVideoOpening() {
    VideoShown();
    EventHub::PostAdsOpening();
}

// On the first network only this report pays; a video that merely closes pays nothing.
void AdManager::HandleRewardedVideoRewarded() {
    PayVideo();
}

void AdManager::HandleRewardedVideoClosed() {
    RequestRewardedVideo();
    EventHub::PostAdsClosed();
}

void AdManager::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            // Never on the screen: whoever asked for it has lost nothing.
            onShown_ = nullptr;
            engine::Log::Error("Video failed to show");
            break;
        case ShowResult::Skipped:
            // A skipped video was still on the screen, so the caller's callback runs, but PayVideo
            // is not reached.
            VideoShown();
            engine::Log::Warning("Video was skipped - Do NOT reward the player");
            break;
        case ShowResult::Finished:
            VideoShown();
            PayVideo();
            break;
    }
    EventHub::PostAdsClosed();
}

// ---- paying ---------------------------------------------------------------------------

void AdManager::PayVideo() {
    if (videoShowing_ == REWARED_VIDEO::Null) {
        engine::Log::Warning("ADS: a video reported its end again; it has been paid already");
        return;
    }
    REWARED_VIDEO video = videoShowing_;
    // Cleared before the delay starts, so a repeated report in the meantime finds Null and cannot
    // pay twice. The routine gets its own copy of the video, which a later video cannot overwrite.
    videoShowing_ = REWARED_VIDEO::Null;
    StartRoutine(PayAfterDelay(video));
}

engine::Routine AdManager::PayAfterDelay(REWARED_VIDEO video) {
    co_await engine::WaitForSecondsRealtime{kPayDelaySeconds};
    if (video == REWARED_VIDEO::x2Gem) {
        rewards_.DoubleVictoryGems();
    } else {
        // The double gems are handled above and Null is stopped in PayVideo, so the free gems and
        // the four gifts are what arrives here.
        std::optional<REWARD> reward = RewardOf(video);
        rewards_.ShowVideoReward(reward ? game_.GetReward(*reward) : nullptr);
    }
}

// ---- helpers --------------------------------------------------------------------------

AdRequest AdManager::BuildRequest() const {
    AdRequest request;
    if (testAdsNet1_) request.testDevices.push_back(testDeviceNet1_);
    return request;
}

// Wraps a handler as a callback for a network. The report is posted to the main thread and the Ref
// is looked up only there, so a report that outlives the manager is dropped.
std::function<void()> AdManager::OnFrameLoop(void (AdManager::*handler)()) {
    return [self = engine::Ref<AdManager>(this), handler] {
        engine::MainThread::Post([self, handler] {
            if (AdManager* manager = self.Get()) (manager->*handler)();
        });
    };
}

void AdManager::CopyIdsFromGameInfo() {
    const InfoGame* info = game_.GameInfo();
    // Without a game-info record the ids keep the values they already have.
    if (!info) return;
    appIdNet1_ = info->strNet1_IdPublisher;
    bannerIdNet1_ = info->strNet1_Id_Banner;
    interstitialIdNet1_ = info->strNet1_Id_Interstitial;
    rewardedVideoIdNet1_ = info->strNet1_Id_VideoReward;
    testDeviceNet1_ = info->strTestDevicesId;
}

void AdManager::VideoShown() {
    if (!onShown_) return;
    // Moved out and the field emptied before the call, so the callback runs at most once per
    // video. If it starts another video, the new onShown_ is not wiped afterwards. The explicit
    // nullptr is needed because a moved-from std::function is not guaranteed to be empty.
    std::function<void()> shown = std::move(onShown_);
    onShown_ = nullptr;
    shown();
}

}  // namespace game

#include "game/monetization/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "game/catalogue/PersistentInstance.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/RewardRoute.h"

namespace game {

engine::Ref<AdManager> AdManager::Instance;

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

// The reward route is one of the run's managers, on the ad manager's own object.
RewardRoute* RouteBeside(const engine::Component& manager) {
    return manager.gameObject().GetComponent<RewardRoute>();
}

}  // namespace

AdManager::AdManager(Design design, std::shared_ptr<FirstAdNetwork> net1,
                     std::shared_ptr<SecondAdNetwork> net2)
    : bShowAdsNet1(design.bShowAdsNet1),
      bShowAdsNet2(design.bShowAdsNet2),
      bTestAdsNet1(design.bTestAdsNet1),
      net1_(std::move(net1)),
      net2_(std::move(net2)) {}

void AdManager::Start() {
    if (!TakePersistentInstance(Instance, *this)) return;
    LinkDoubleGemOffer(true);
    Invoke("Init", kInitDelaySeconds, [this] { Init(); });
}

void AdManager::OnDisable() {
    if (Instance.Get() != this) return;
    LinkDoubleGemOffer(false);
    Instance.Reset();
}

void AdManager::OnDestroy() {
    OnDisable();
}

// ---- start-up and loading -------------------------------------------------------------

void AdManager::Init() {
    if (bIsInit) return;
    bIsInit = true;
    if (bShowAdsNet1 && net1_) {
        CopyIdsFromGameInfo();
        net1_->Initialize(strNet1AppID, [] {});
        RequestBanner();
        RequestInterstitial();
        m_RewardedVideoNet1 = &net1_->SharedRewardedVideo();
        RequestRewardedVideo();
        m_RewardedVideoNet1->Subscribe(
            {.opening = OnFrameLoop(&AdManager::HandleRewardBasedVideoOpening),
             .closed = OnFrameLoop(&AdManager::HandleRewardBasedVideoClosed),
             .rewarded = OnFrameLoop(&AdManager::HandleRewardBasedVideoRewarded)});
    }
    if (bShowAdsNet2 && net2_) {
        PlayerProgress* data = PlayerProgress::Instance.Get();
        if (const InfoGame* info = data ? data->GAME_INFO() : nullptr) strNet2ID = info->strNet2_Id;
        net2_->Initialize(strNet2ID);
    }
}

void AdManager::RequestBanner() {
    if (!net1_) return;
    m_BannerView = net1_->CreateBanner(bannerId);
    m_BannerView->Load(BuildRequest());
    HideBanner();
}

void AdManager::RequestInterstitial() {
    if (!net1_) return;
    m_InterstitialAd = net1_->CreateInterstitial(strNet1InterstitialID);
    // Every new full-screen ad is listened to, so that each one that closes gives the sound
    // back and loads the next.
    m_InterstitialAd->Subscribe({.opening = OnFrameLoop(&AdManager::HandleOnAdOpening),
                                 .closed = OnFrameLoop(&AdManager::HandleOnAdClosed),
                                 .rewarded = {}});
    m_InterstitialAd->Load(BuildRequest());
}

void AdManager::RequestRewardedVideo() {
    if (!bShowAdsNet1 || !m_RewardedVideoNet1) return;
    m_RewardedVideoNet1->Load(BuildRequest(), strNet1RewardedVideoID);
}

// ---- readiness ------------------------------------------------------------------------

bool AdManager::isReadyInterstitial_Net1() const {
    return bShowAdsNet1 && m_InterstitialAd && m_InterstitialAd->IsLoaded();
}

bool AdManager::isReadyRewardedVideo_Net1() const {
    return bShowAdsNet1 && m_RewardedVideoNet1 && m_RewardedVideoNet1->IsLoaded();
}

bool AdManager::isReady_Net2() const {
    engine::Log::Info("ADS: the second network is ",
                      net2_ && net2_->IsReady() ? "ready" : "not ready");
    return net2_ && net2_->IsReady();
}

bool AdManager::isReadyRewardedVideoAd() const {
    return isReadyRewardedVideo_Net1() || isReady_Net2();
}

// ---- rewarded videos ------------------------------------------------------------------

bool AdManager::WatchRewardedVideo(REWARED_VIDEO _video, std::function<void()> onShown) {
    if (isReadyRewardedVideo_Net1()) {
        onShown_ = std::move(onShown);
        ShowRewardedVideo_Net1(_video);
        return true;
    }
    RequestRewardedVideo();
    if (isReady_Net2() && bShowAdsNet2) {
        onShown_ = std::move(onShown);
        ShowRewardedVideo_Net2(_video);
        return true;
    }
    return false;
}

void AdManager::ShowRewardedVideo_Net1(REWARED_VIDEO _video) {
    if (!m_RewardedVideoNet1) return;
    eRewaredVideo = _video;
    m_RewardedVideoNet1->Show();
}

void AdManager::ShowRewardedVideo_Net2(REWARED_VIDEO _video) {
    if (!bShowAdsNet2 || !net2_) return;
    eRewaredVideo = _video;
    engine::Ref<AdManager> self(this);
    net2_->Show(kNet2Placement, [self](ShowResult result) {
        engine::MainThread::Post([self, result] {
            if (AdManager* manager = self.Get()) manager->HandleShowResult(result);
        });
    });
    EventHub::PostAdsOpening();
}

// ---- full-screen ads and the banner ---------------------------------------------------

void AdManager::ShowBanner() {
    if (!bShowAdsNet1 || isShowingBannger || !m_BannerView) return;
    m_BannerView->Show();
    isShowingBannger = true;
}

void AdManager::HideBanner() {
    if (m_BannerView) m_BannerView->Hide();
    isShowingBannger = false;
}

void AdManager::ShowInterstitial() {
    if (isReadyInterstitial_Net1()) m_InterstitialAd->Show();
}

void AdManager::ShowInterstitiall(float _timeDelay) {
    StartRoutine(IeShowInterstitial(_timeDelay));
}

void AdManager::ShowNet2Ads() {
    if (bShowAdsNet2 && net2_) net2_->Show();
}

void AdManager::ShowFullAds() {
    if (isReadyInterstitial_Net1()) {
        ShowInterstitial();
        return;
    }
    RequestInterstitial();
    if (isReady_Net2()) ShowNet2Ads();
}

void AdManager::ShowFullAdsOneTimeInGame() {
    if (bShowOneTime) return;
    bShowOneTime = true;
    ShowFullAds();
}

// ---- reports --------------------------------------------------------------------------

void AdManager::HandleOnAdOpening() {
    EventHub::PostAdsOpening();
}

void AdManager::HandleOnAdClosed() {
    RequestInterstitial();
    EventHub::PostAdsClosed();
}

void AdManager::HandleRewardBasedVideoOpening() {
    VideoShown();
    EventHub::PostAdsOpening();
}

void AdManager::HandleRewardBasedVideoRewarded() {
    PayVideo();
}

void AdManager::HandleRewardBasedVideoClosed() {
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
    if (eRewaredVideo == REWARED_VIDEO::Null) {
        engine::Log::Warning("ADS: a video reported its end again; it has been paid already");
        return;
    }
    REWARED_VIDEO video = eRewaredVideo;
    eRewaredVideo = REWARED_VIDEO::Null;
    StartRoutine(IeVideoAdsSeccefull(video));
}

engine::Routine AdManager::IeVideoAdsSeccefull(REWARED_VIDEO _video) {
    co_await engine::WaitForSecondsRealtime{kPayDelaySeconds};
    RewardRoute* route = RouteBeside(*this);
    if (!route) co_return;
    if (_video == REWARED_VIDEO::x2Gem) {
        route->DoubleVictoryGems();
    } else {
        std::optional<REWARD> reward = RewardOf(_video);
        PlayerProgress* data = PlayerProgress::Instance.Get();
        route->Show(reward && data ? data->GetReward(*reward) : nullptr);
    }
}

engine::Routine AdManager::IeShowInterstitial(float _timeDelay) {
    co_await engine::WaitForSecondsRealtime{_timeDelay};
    ShowInterstitial();
}

// ---- helpers --------------------------------------------------------------------------

AdRequest AdManager::BuildRequest() const {
    AdRequest request;
    if (bTestAdsNet1) request.testDevices.push_back(strTestDeviceNet1);
    return request;
}

std::function<void()> AdManager::OnFrameLoop(void (AdManager::*handler)()) {
    return [self = engine::Ref<AdManager>(this), handler] {
        engine::MainThread::Post([self, handler] {
            if (AdManager* manager = self.Get()) (manager->*handler)();
        });
    };
}

void AdManager::CopyIdsFromGameInfo() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const InfoGame* info = data ? data->GAME_INFO() : nullptr;
    if (!info) return;
    strNet1AppID = info->strNet1_IdPublisher;
    bannerId = info->strNet1_Id_Banner;
    strNet1InterstitialID = info->strNet1_Id_Interstitital;
    strNet1RewardedVideoID = info->strNet1_Id_VideoReward;
    strTestDeviceNet1 = info->strTestDevicesId;
}

void AdManager::LinkDoubleGemOffer(bool linked) {
    RewardRoute* route = RouteBeside(*this);
    if (!route) return;
    if (!linked) {
        route->OfferDoubleVideo(nullptr, nullptr);
        return;
    }
    engine::Ref<AdManager> self(this);
    route->OfferDoubleVideo(
        [self] {
            if (self) self->WatchRewardedVideo(REWARED_VIDEO::x2Gem);
        },
        [self] { return self && self->isReadyRewardedVideoAd(); });
}

void AdManager::VideoShown() {
    if (!onShown_) return;
    std::function<void()> shown = std::move(onShown_);
    onShown_ = nullptr;
    shown();
}

}  // namespace game

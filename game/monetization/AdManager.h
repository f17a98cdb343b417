#pragma once
// The game's own layer over two advertising networks. It loads the first network's ads in
// advance, shows a rewarded video from whichever network has one ready (the first one first),
// pays the player after a completed video through the reward popup, and announces on the
// event hub when an ad opens and when it closes, so that sound and music fall silent
// meanwhile.
//
// Every report of a network is handed to the frame loop before it is acted on, whatever
// thread the network sent it from. A video pays at most once, however often its network
// reports it, and a caller can hear when its video has really been shown (a gift is used up
// then, not when it was only asked for).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/foundation/ClassEnums.h"
#include "game/monetization/FirstAdNetwork.h"
#include "game/monetization/SecondAdNetwork.h"

namespace game {

class AdManager final : public engine::Component {
public:
    using REWARED_VIDEO = vocab::AdManager::REWARED_VIDEO;
    using ShowResult = SecondAdNetwork::ShowResult;

    // The designer's switches.
    struct Design {
        bool bShowAdsNet1 = true;
        bool bShowAdsNet2 = true;
        bool bTestAdsNet1 = true;
    };

    // Init runs this long (game time) after the manager first runs.
    static constexpr float kInitDelaySeconds = 1.0f;
    // A completed video pays this long (real time) after its report.
    static constexpr float kPayDelaySeconds = 0.5f;
    static constexpr const char* kNet2Placement = "rewardedVideo";

    AdManager(Design design, std::shared_ptr<FirstAdNetwork> net1,
              std::shared_ptr<SecondAdNetwork> net2);

    // The first manager becomes Instance and is kept across scene loads; a later one destroys
    // its own object and leaves the live one as it is.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedVideo();

    [[nodiscard]] bool isReadyInterstitial_Net1() const;
    [[nodiscard]] bool IsRewardedVideoReadyOnNet1() const;
    // Writes to the log whether the second network is ready.
    [[nodiscard]] bool IsReadyOnNet2() const;
    [[nodiscard]] bool IsRewardedVideoReady() const;

    // Shows a rewarded video for `_video` from the first network that has one ready; false
    // when none has. `onShown` runs (on the frame loop) once the network reports the video on
    // the screen.
    bool WatchRewardedVideo(REWARED_VIDEO _video, std::function<void()> onShown = {});
    void ShowRewardedVideoOnNet1(REWARED_VIDEO _video);
    void ShowRewardedVideoOnNet2(REWARED_VIDEO _video);

    // Full-screen ads and the banner: offered, though the game itself asks for none.
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowInterstitiall(float _timeDelay);
    void ShowNet2Ads();
    void ShowFullAds();
    void ShowFullAdsOneTimeInGame();

    // The networks' reports, on the frame loop.
    void HandleFullScreenAdOpening();
    void HandleFullScreenAdClosed();
    void HandleRewardedVideoOpening();
    void HandleRewardedVideoRewarded();
    void HandleRewardedVideoClosed();
    void HandleShowResult(ShowResult result);

public:
    static engine::Ref<AdManager> Instance;

    bool bShowAdsNet1 = true;
    bool bShowAdsNet2 = true;
    bool bTestAdsNet1 = true;
    std::string testDeviceNet1_;
    std::string appIdNet1_;
    std::string bannerIdNet1_;
    std::string interstitialIdNet1_;
    std::string rewardedVideoIdNet1_;
    std::string gameIdNet2_;
    std::shared_ptr<FirstAdNetwork::Banner> banner_;
    std::shared_ptr<FirstAdNetwork::FullScreenAd> interstitial_;
    FirstAdNetwork::RewardedVideo* rewardedVideoNet1_ = nullptr;
    bool initialized_ = false;
    bool isShowingBannger = false;
    REWARED_VIDEO videoShowing_ = REWARED_VIDEO::Null;
    bool bShowOneTime = false;

private:
    [[nodiscard]] AdRequest BuildRequest() const;
    // A report as the networks send it: handed to the frame loop, and dropped if the manager
    // has gone by then.
    [[nodiscard]] std::function<void()> OnFrameLoop(void (AdManager::*handler)());
    void CopyIdsFromGameInfo();
    void LinkDoubleGemOffer(bool linked);
    // The video asked for is on the screen: its caller hears it once.
    void VideoShown();
    // Starts paying the video now showing, at most once.
    void PayVideo();
    engine::Routine IePayVideo(REWARED_VIDEO _video);
    engine::Routine IeShowInterstitial(float _timeDelay);

private:
    std::shared_ptr<FirstAdNetwork> net1_;
    std::shared_ptr<SecondAdNetwork> net2_;
    std::function<void()> onShown_;
};

}  // namespace game

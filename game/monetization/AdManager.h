#pragma once
// The game's own layer over two advertising networks. It loads the first network's ads in
// advance, shows a rewarded video from whichever network has one ready (the first one first),
// pays the player after a completed video through the reward popup (which the screens show,
// see VideoRewards), and announces on the event hub when an ad opens and when it closes, so
// that sound and music fall silent meanwhile.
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
#include "game/monetization/VideoRewards.h"

namespace game {

class GameCatalogue;

class AdManager final : public engine::Component {
public:
    using REWARED_VIDEO = vocab::AdManager::REWARED_VIDEO;
    using ShowResult = SecondAdNetwork::ShowResult;

    // The designer's switches.
    struct Design {
        bool showAdsNet1 = true;
        bool showAdsNet2 = true;
        bool testAdsNet1 = true;
    };

    // Init runs this long (game time) after the manager first runs.
    static constexpr float kInitDelaySeconds = 1.0f;
    // A completed video pays this long (real time) after its report.
    static constexpr float kPayDelaySeconds = 0.5f;
    static constexpr const char* kNet2Placement = "rewardedVideo";

    // `game` gives the ad units and the rewards; `rewards` shows what a video pays.
    AdManager(Design design, std::shared_ptr<FirstAdNetwork> net1,
              std::shared_ptr<SecondAdNetwork> net2, const GameCatalogue& game,
              VideoRewards& rewards);

    // First run: Init, a moment later.
    void Start() override;

    void Init();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedVideo();

    [[nodiscard]] bool IsRewardedVideoReadyOnNet1() const;
    // Writes to the log whether the second network is ready.
    [[nodiscard]] bool IsReadyOnNet2() const;
    [[nodiscard]] bool IsRewardedVideoReady() const;

    // Shows a rewarded video for `video` from the first network that has one ready; false
    // when none has. `onShown` runs (on the frame loop) once the network reports the video on
    // the screen.
    bool WatchRewardedVideo(REWARED_VIDEO video, std::function<void()> onShown = {});
    void ShowRewardedVideoOnNet1(REWARED_VIDEO video);
    void ShowRewardedVideoOnNet2(REWARED_VIDEO video);

    // The banner is loaded hidden, and the game never shows it.
    void HideBanner();

    // The networks' reports, on the frame loop.
    void HandleFullScreenAdOpening();
    void HandleFullScreenAdClosed();
    void HandleRewardedVideoOpening();
    void HandleRewardedVideoRewarded();
    void HandleRewardedVideoClosed();
    void HandleShowResult(ShowResult result);

private:
    [[nodiscard]] AdRequest BuildRequest() const;
    // A report as the networks send it: handed to the frame loop, and dropped if the manager
    // has gone by then.
    [[nodiscard]] std::function<void()> OnFrameLoop(void (AdManager::*handler)());
    void CopyIdsFromGameInfo();
    // The video asked for is on the screen: its caller hears it once.
    void VideoShown();
    // Starts paying the video now showing, at most once.
    void PayVideo();
    engine::Routine PayAfterDelay(REWARED_VIDEO video);

private:
    // The designer's switches (see Design).
    bool showAdsNet1_ = true;
    bool showAdsNet2_ = true;
    bool testAdsNet1_ = true;
    std::shared_ptr<FirstAdNetwork> net1_;
    std::shared_ptr<SecondAdNetwork> net2_;
    const GameCatalogue& game_;
    VideoRewards& rewards_;
    // The ad units of the game information, copied at Init.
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
    // The video on the screen, until it pays (Null: none, or paid already).
    REWARED_VIDEO videoShowing_ = REWARED_VIDEO::Null;
    std::function<void()> onShown_;
};

}  // namespace game

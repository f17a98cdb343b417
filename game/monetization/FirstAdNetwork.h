#pragma once
// What the ad manager needs of the first advertising network's kit: a banner at the bottom of
// the screen, which the game loads and keeps hidden; full-screen ads, which it loads and listens
// to; and rewarded videos, which it loads in advance with a request and shows. The phone's kit,
// or the desktop's test network, sits behind it.
//
// The kit may send its reports on any thread of its own; the ad manager hands every report to
// the frame loop before it acts on it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One request for an ad; test devices are served test ads only.
struct AdRequest {
    std::vector<std::string> testDevices;
};

// The reports an ad sends to whoever subscribed; an empty one is not listened to.
struct AdReports {
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> rewarded;  // a rewarded video watched to its end
};

class FirstAdNetwork {
public:
    // A banner view of the standard size at the bottom of the screen.
    class Banner {
    public:
        virtual ~Banner() = default;
        virtual void Load(const AdRequest& request) = 0;
        virtual void Hide() = 0;
    };

    // A full-screen ad (interstitial).
    class FullScreenAd {
    public:
        virtual ~FullScreenAd() = default;
        virtual void Load(const AdRequest& request) = 0;
        [[nodiscard]] virtual bool IsLoaded() const = 0;
        virtual void Subscribe(AdReports reports) = 0;
    };

    // The kit's one rewarded-video object, shared by every caller.
    class RewardedVideo {
    public:
        virtual ~RewardedVideo() = default;
        virtual void Load(const AdRequest& request, std::string_view unitId) = 0;
        [[nodiscard]] virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
        virtual void Subscribe(AdReports reports) = 0;
    };

    virtual ~FirstAdNetwork() = default;

    virtual void Initialize(std::string_view appId, std::function<void()> onInitialized) = 0;
    [[nodiscard]] virtual std::shared_ptr<Banner> CreateBanner(std::string_view unitId) = 0;
    [[nodiscard]] virtual std::shared_ptr<FullScreenAd> CreateInterstitial(
        std::string_view unitId) = 0;
    [[nodiscard]] virtual RewardedVideo& SharedRewardedVideo() = 0;
};

}  // namespace game

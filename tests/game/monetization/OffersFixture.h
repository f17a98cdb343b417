#pragma once
// The game's managers with the real screens, the ad manager, the in-app store and the host
// bridge, on the desktop's test services (answering as chosen) or on kits the test drives. It
// writes down the advertisements' announcements.

#include <memory>
#include <thread>

#include "game/monetization/AdManager.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/monetization/standins/TestServices.h"
#include "game/screens/popups/VideoGiftsPopup.h"
#include "tests/game/monetization/FakeKits.h"
#include "tests/game/screens/ScreensFixture.h"

namespace game {

class OffersFixture : public ScreensFixture {
public:
    // Long enough for the ad manager to start and the test networks to load a video.
    static constexpr double kVideosReadySeconds = 2.2;

    explicit OffersFixture(const StandInChoice& services = {}, PlatformKits kits = {},
                           testing_support::TestWorld::Options options = {});
    ~OffersFixture();
    OffersFixture(const OffersFixture&) = delete;
    OffersFixture& operator=(const OffersFixture&) = delete;

    [[nodiscard]] AdManager& ads() { return services().ads(); }
    [[nodiscard]] InAppPurchaseManager& store() { return services().store(); }
    [[nodiscard]] TestServices& standIns();
    [[nodiscard]] VideoGiftsPopup& gifts();
    // Runs the first frame and waits until the test networks have a video ready and the
    // store has started.
    void StartAndWaitForVideos();
    // The gems in the save file on disk.
    [[nodiscard]] int SavedGems() const;
    // Takes the first `count` video gifts one after another, each video played to its end by
    // itself (the test videos as the player or `finish` leave them) and its reward put aside.
    void TakeGifts(int count);
    // Waits (a few seconds at most) until a video can be watched; whether one can.
    bool WaitForVideo();
    // Whether some log line contains `text`.
    [[nodiscard]] bool Logged(std::string_view text);

    int adsOpened = 0;
    int adsClosed = 0;
    std::thread::id adsOpenedOn;  // the thread that heard the last opening

private:
    void HandleAdsOpening() {
        ++adsOpened;
        adsOpenedOn = std::this_thread::get_id();
    }
    void HandleAdsClosed() { ++adsClosed; }
};

}  // namespace game

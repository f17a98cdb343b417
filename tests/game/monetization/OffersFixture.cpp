/*
 * Builds the game on the chosen services or kits and gives the tests shortcuts through it: waiting
 * for a video, taking gifts, reading the save and searching the log. Time moves only when a helper
 * steps the world, so each wait is a count of frames and not real time. The fixture listens to two
 * shared events from construction to destruction, and must leave both, or later announcements
 * would reach a destroyed object.
 */
#include "tests/game/monetization/OffersFixture.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/content/GameManagers.h"
#include "game/foundation/EventHub.h"
#include "game/progress/SaveFile.h"

namespace game {

OffersFixture::OffersFixture(const StandInChoice& services, PlatformKits kits,
                             testing_support::TestWorld::Options options)
    : ScreensFixture(options, services, std::move(kits)) {
    EventHub::OnAdsOpening.Subscribe(this, &OffersFixture::HandleAdsOpening);
    EventHub::OnAdsClosed.Subscribe(this, &OffersFixture::HandleAdsClosed);
}

OffersFixture::~OffersFixture() {
    EventHub::OnAdsOpening.Unsubscribe(this, &OffersFixture::HandleAdsOpening);
    EventHub::OnAdsClosed.Unsubscribe(this, &OffersFixture::HandleAdsClosed);
}

TestServices& OffersFixture::standIns() {
    return *services().gameObject().GetComponentInChildren<TestServices>();
}

VideoGiftsPopup& OffersFixture::gifts() {
    return *ui().PopupObject(PopupStack::POP_UP::video_reward)->GetComponent<VideoGiftsPopup>();
}

void OffersFixture::TakeGifts(int count) {
    for (int gift = 1; gift <= count; ++gift) {
        // An ASSERT returns from this function only, so after a failed gift the caller still goes
        // on with fewer gifts taken.
        ASSERT_TRUE(WaitForVideo()) << "gift " << gift;
        ui().Show(PopupStack::POP_UP::video_reward);
        world.Step();
        ASSERT_TRUE(Press("buWacthAds" + std::to_string(gift)));
        // Covers the video and the delay before payment, with a tenth of a second to spare, so the
        // reward is out before the popups are put away.
        world.StepSeconds(TestVideoOverlay::kVideoSeconds + AdManager::kPayDelaySeconds + 0.1);
        ui().HideAll();
    }
}

bool OffersFixture::WaitForVideo() {
    // The limit is 2 * 2.2 * 60 = 264 frames, and the loop stops early once a video is ready.
    for (int frame = 0;
         frame < static_cast<int>(2 * kVideosReadySeconds * 60) && !ads().IsRewardedVideoReady();
         ++frame)
        world.Step();
    return ads().IsRewardedVideoReady();
}

void OffersFixture::StartAndWaitForVideos() {
    Start();
    world.StepSeconds(kVideosReadySeconds);
}

int OffersFixture::SavedGems() const {
    auto saved = SaveFile::Read(savePath(), nullptr);
    EXPECT_TRUE(saved);
    // An unreadable save fails the test and gives -1, so that the caller's comparison fails as
    // well instead of reading through an empty result.
    return saved ? saved->iGem : -1;
}

bool OffersFixture::Logged(std::string_view text) {
    for (const engine::LogLine& line : world.log().lines()) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace game

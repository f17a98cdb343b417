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
    VideoGiftsPopup::nextGift = 1;
    EventHub::OnAdsOpening.Subscribe(this, &OffersFixture::HandleAdsOpening);
    EventHub::OnAdsClosed.Subscribe(this, &OffersFixture::HandleAdsClosed);
}

OffersFixture::~OffersFixture() {
    EventHub::OnAdsOpening.Unsubscribe(this, &OffersFixture::HandleAdsOpening);
    EventHub::OnAdsClosed.Unsubscribe(this, &OffersFixture::HandleAdsClosed);
    VideoGiftsPopup::nextGift = 1;
}

TestServices& OffersFixture::standIns() {
    return *services().gameObject().GetComponentInChildren<TestServices>();
}

void OffersFixture::StartAndWaitForVideos() {
    Start();
    world.StepSeconds(kVideosReadySeconds);
}

int OffersFixture::SavedGems() const {
    auto saved = SaveFile::Read(savePath(), nullptr);
    EXPECT_TRUE(saved);
    return saved ? saved->iGem : -1;
}

bool OffersFixture::Logged(std::string_view text) {
    for (const engine::LogLine& line : world.log().lines()) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace game

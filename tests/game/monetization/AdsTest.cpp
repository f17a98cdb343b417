// The ad manager over two networks the test drives: which network shows, what each ending
// pays, that reports from any thread act only on the frame loop and pay once, and what the
// video gifts count.

#include <gtest/gtest.h>

#include <thread>

#include "engine/time/Time.h"
#include "game/screens/popups/RewardPopup.h"
#include "tests/game/monetization/OffersFixture.h"
#include "tests/support/Platform.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using REWARD = Kinds::REWARD;
using REWARED_VIDEO = AdManager::REWARED_VIDEO;
using ShowResult = SecondAdNetwork::ShowResult;

// A started game whose two networks the test drives. A fresh one has every gift to take.
struct DrivenNetworks {
    std::shared_ptr<FakeFirstAdNetwork> net1 = std::make_shared<FakeFirstAdNetwork>();
    std::shared_ptr<FakeSecondAdNetwork> net2 = std::make_shared<FakeSecondAdNetwork>();
    // Must stay below the two networks: members are initialised in the order of their declaration,
    // and this initialiser reads both pointers.
    OffersFixture game{{}, {.adNetwork1 = net1, .adNetwork2 = net2, .store = {}, .host = {}}};

    DrivenNetworks() {
        game.Start();
        game.world.StepSeconds(AdManager::kInitDelaySeconds + 0.1);
        EXPECT_TRUE(net1->initialized && net2->initialized) << "the ad manager starts its networks";
    }

    // Opens the video gifts and takes the first one.
    void TakeFirstGift() {
        game.ui().Show(POP_UP::video_reward);
        game.world.Step();
        ASSERT_TRUE(game.Press("buWacthAds1"));
        EXPECT_FALSE(game.ui().IsShowing(POP_UP::video_reward));
    }

    // The reward the reward popup shows, if it shows.
    [[nodiscard]] const RewardData* RewardShown() {
        if (!game.ui().IsShowing(POP_UP::reward)) return nullptr;
        return game.rewardPopup().shown();
    }

    [[nodiscard]] const RewardData* Gift1() {
        return game.gameCatalogue().GetReward(REWARD::ads_gift_pack_1);
    }
    [[nodiscard]] int NextGift() { return game.gifts().nextGift(); }
};

struct DrivenAds : ::testing::Test, DrivenNetworks {};

TEST_F(DrivenAds, TheFirstNetworkShowsWhenItCanAndTheSecondStandsIn) {
    struct Case {
        bool net1Ready, net2Ready;
        int net1Shows, net2Shows;
        bool shown;
    };
    for (Case c : {Case{true, true, 1, 0, true}, Case{false, true, 0, 1, true},
                   Case{true, false, 1, 0, true}, Case{false, false, 0, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.net1Ready << c.net2Ready);
        net1->video = {};
        net1->video.loaded = c.net1Ready;
        net2->ready = c.net2Ready;
        net2->shows = 0;
        game.adsOpened = 0;
        EXPECT_EQ(game.ads().WatchRewardedVideo(REWARED_VIDEO::gift_2), c.shown);
        EXPECT_EQ(net1->video.shows, c.net1Shows);
        EXPECT_EQ(net2->shows, c.net2Shows);
        // A first network without a video loads one for next time.
        EXPECT_EQ(net1->video.loads, c.net1Ready ? 0 : 1);
        if (c.net2Shows) {
            EXPECT_EQ(net2->placement, "rewardedVideo");
            EXPECT_EQ(game.adsOpened, 1) << "announced as it is asked for";
        }
    }
    EXPECT_EQ(net1->video.lastRequest.testDevices,
              std::vector<std::string>{game.gameCatalogue().GameInfo()->strTestDevicesId});
}

TEST(Ads, EachEndingOfAGiftVideoPaysOrNotAndUsesTheGiftOnlyOnceShown) {
    using Reports = std::function<void(FakeFirstAdNetwork&, FakeSecondAdNetwork&)>;
    struct Case {
        const char* name;
        bool onNet1;
        Reports reports;
        bool paid;
        int nextGift;
        const char* log;
    };
    const Case cases[] = {
        {"first network, watched", true,
         [](auto& n1, auto&) {
             n1.video.reports.opening();
             n1.video.reports.rewarded();
             n1.video.reports.closed();
         },
         true, 2, nullptr},
        {"first network, closed early", true,
         [](auto& n1, auto&) {
             n1.video.reports.opening();
             n1.video.reports.closed();
         },
         false, 2, nullptr},
        {"first network, never shown", true, [](auto&, auto&) {}, false, 1, nullptr},
        {"second network, finished", false,
         [](auto&, auto& n2) { n2.answer(ShowResult::Finished); }, true, 2, nullptr},
        {"second network, skipped", false, [](auto&, auto& n2) { n2.answer(ShowResult::Skipped); },
         false, 2, "Video was skipped - Do NOT reward the player"},
        {"second network, failed", false, [](auto&, auto& n2) { n2.answer(ShowResult::Failed); },
         false, 1, "Video failed to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrivenNetworks ads;
        ads.game.world.log().Clear();
        ads.net1->video.loaded = c.onNet1;
        ads.net2->ready = !c.onNet1;
        ads.TakeFirstGift();
        // Paid in real time: a paused battle does not hold the gift back.
        engine::Time::SetTimeScale(0.0f);
        c.reports(*ads.net1, *ads.net2);
        ads.game.world.StepSeconds(AdManager::kPayDelaySeconds + 0.1);
        EXPECT_EQ(ads.RewardShown(), c.paid ? ads.Gift1() : nullptr);
        EXPECT_EQ(ads.NextGift(), c.nextGift);
        EXPECT_EQ(ads.game.adsOpened, ads.game.adsClosed) << "the sound comes back";
        if (c.log) {
            EXPECT_TRUE(ads.game.Logged(c.log));
        }
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(DrivenAds, ReportsFromAnotherThreadActOnlyOnTheFrameLoop) {
    if (!testing_support::kPlatformHasThreads) GTEST_SKIP() << "no other threads here";
    net1->video.loaded = true;
    TakeFirstGift();
    std::thread network([this] {
        net1->video.reports.opening();
        net1->video.reports.rewarded();
        net1->video.reports.closed();
    });
    network.join();
    EXPECT_EQ(game.adsOpened, 0);
    EXPECT_EQ(NextGift(), 1);

    game.world.Step();
    EXPECT_EQ(game.adsOpened, 1);
    EXPECT_EQ(game.adsClosed, 1);
    EXPECT_EQ(game.adsOpenedOn, std::this_thread::get_id());
    EXPECT_EQ(NextGift(), 2);
    game.world.StepSeconds(AdManager::kPayDelaySeconds + 0.1);
    EXPECT_EQ(RewardShown(), Gift1());
}

TEST(Ads, AVideoPaysOnceHoweverOftenItsNetworkReportsItsEnd) {
    for (bool onNet1 : {true, false}) {
        SCOPED_TRACE(onNet1 ? "first network" : "second network");
        DrivenNetworks ads;
        auto grenades = [&ads] {
            return ads.game.player().GetSupport(Kinds::SUPPORT::grenade)->iCurrentValue;
        };
        ads.net1->video.loaded = onNet1;
        ads.net2->ready = !onNet1;
        ads.TakeFirstGift();
        auto reportTheEnd = [&] {
            if (onNet1) {
                ads.net1->video.reports.rewarded();
            } else {
                ads.net2->answer(ShowResult::Finished);
            }
            ads.game.world.StepSeconds(AdManager::kPayDelaySeconds + 0.1);
        };
        if (onNet1) ads.net1->video.reports.opening();
        reportTheEnd();
        const int before = grenades();
        ASSERT_TRUE(ads.game.Press("buReceive"));
        EXPECT_EQ(grenades(), before + 1);
        // The same end reported again, after the gift was taken.
        reportTheEnd();
        EXPECT_FALSE(ads.game.ui().IsShowing(POP_UP::reward)) << "no second reward";
        EXPECT_EQ(grenades(), before + 1);
        EXPECT_EQ(ads.NextGift(), 2);
        if (onNet1) ads.net1->video.reports.closed();
        ads.game.world.Step();
    }
}

// The game shows no full-screen ad itself, but one the network opens is heard (the sound falls
// silent) and its close brings the next one.
TEST_F(DrivenAds, EveryFullScreenAdTheNetworkOpensIsHeard) {
    ASSERT_EQ(net1->interstitials.size(), 1u);
    net1->interstitials[0]->reports.opening();
    net1->interstitials[0]->reports.closed();
    game.world.Step();
    EXPECT_EQ(game.adsOpened, 1);
    EXPECT_EQ(game.adsClosed, 1);
    // A new one is loaded after each close, and listened to like the first.
    ASSERT_EQ(net1->interstitials.size(), 2u);
    EXPECT_EQ(net1->interstitials[1]->loads, 1);
    net1->interstitials[1]->reports.opening();
    net1->interstitials[1]->reports.closed();
    game.world.Step();
    EXPECT_EQ(game.adsClosed, 2);
}

}  // namespace
}  // namespace game

// The video offers on the desktop's test services: the gift popup's look and presses, each way
// a test video ends (by itself or by its buttons) with what it pays, the silence meanwhile,
// the free gems of the shop and the double victory gems.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/popups/RewardPopup.h"
#include "tests/game/monetization/OffersFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using REWARD = Kinds::REWARD;
using SOUND = vocab::SoundPlayer::SOUND;
using AdsOutcome = StandInChoice::AdsOutcome;

// A game whose test videos all end in the chosen way, already waited for until the store has
// started and the networks have had time to load.
struct Offers {
    explicit Offers(AdsOutcome ads) : game({.ads = ads, .store = {}}) {
        game.StartAndWaitForVideos();
    }

    [[nodiscard]] engine::GameObject& Popup(POP_UP popup) { return *game.ui().PopupObject(popup); }
    [[nodiscard]] engine::Color ColorOf(POP_UP popup, std::string_view path) {
        return testing_support::WidgetFinder::Find<engine::Image>(Popup(popup), path)->color();
    }
    [[nodiscard]] bool Playing() { return game.standIns().video->playing(); }
    // Adds the two sources' volumes, so one number tells both: 0 when music and sounds are silent,
    // 2 when both are at full volume.
    [[nodiscard]] float Volumes() {
        return game.services().sound().audioSource->volume() +
               game.services().music().audioSource->volume();
    }
    [[nodiscard]] const RewardData* RewardShown() {
        // Null while the popup is hidden, so that a reward left over from an earlier showing is
        // not taken for a new one.
        if (!game.ui().IsShowing(POP_UP::reward)) return nullptr;
        return game.rewardPopup().shown();
    }
    void TakeGift(int gift) {
        game.ui().Show(POP_UP::video_reward);
        game.world.Step();
        // Only presses the button. Whether a video starts depends on the gift's turn and on a
        // video being ready, and is for the caller to check.
        ASSERT_TRUE(game.Press("buWacthAds" + std::to_string(gift)));
    }

    OffersFixture game;
};

TEST(VideoGifts, OnlyTheGiftToTakeIsLitAndOnlyWhileAVideoCanBeWatched) {
    struct Case {
        AdsOutcome ads;
        int next;
        // The number of the one gift that should be lit, or 0, which matches no button because
        // they count from 1.
        int lit;  // 0: none
    };
    // With next = 5 four gifts have been taken and none is left to light. With the outcome none
    // the first gift is still due but stays grey, because there is no video to watch.
    for (Case c : {Case{AdsOutcome::player, 1, 1}, Case{AdsOutcome::player, 3, 3},
                   Case{AdsOutcome::player, 5, 0}, Case{AdsOutcome::none, 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << EnumName(c.ads) << " next " << c.next);
        Offers offers(c.ads);
        // For next = 3 this takes gifts 1 and 2. For next = 1 the count is 0 and nothing happens.
        offers.game.TakeGifts(c.next - 1);
        // The result is ignored on purpose: the case without videos runs to the limit and gets
        // false, which is what it needs.
        offers.game.WaitForVideo();
        ASSERT_EQ(offers.game.gifts().nextGift(), c.next);
        offers.game.ui().Show(POP_UP::video_reward);
        for (int n = 1; n <= VideoGiftsPopup::kGifts; ++n) {
            std::string button = "buWacthAds" + std::to_string(n);
            const bool lit = n == c.lit;
            // Both the button's colour and its marker have to agree: white for the lit gift, grey
            // and fully clear for the others.
            EXPECT_EQ(offers.ColorOf(POP_UP::video_reward, button),
                      lit ? engine::Color::White() : VideoGiftsPopup::kGrey)
                << n;
            EXPECT_EQ(offers.ColorOf(POP_UP::video_reward, button + "/marker"),
                      lit ? engine::Color::White() : engine::Color::Clear())
                << n;
        }
    }
}

TEST(VideoGifts, AnotherGiftDoesNothingAndTheGiftWithoutAVideoOnlyCloses) {
    Offers offers(AdsOutcome::none);
    // Gift 1 is due, so a press on gift 3 makes its click but neither closes the popup nor starts
    // anything.
    offers.TakeGift(3);
    EXPECT_TRUE(offers.game.ui().IsShowing(POP_UP::video_reward)) << "not the gift to take";
    EXPECT_EQ(offers.game.Sounds().back(), SOUND::ui_click_next);
    // The right gift this time, but without a video: the popup closes, and the gift remains the
    // next one to take.
    ASSERT_TRUE(offers.game.Press("buWacthAds1"));
    EXPECT_FALSE(offers.game.ui().IsShowing(POP_UP::video_reward));
    EXPECT_FALSE(offers.Playing());
    EXPECT_EQ(offers.game.gifts().nextGift(), 1) << "nothing watched, nothing used";
}

TEST(VideoGifts, EachWayATestVideoEndsPaysOrNotWithTheGameSilentWhileItShows) {
    // Paid and next are separate because a gift can be used up without paying. Shown tells whether
    // the video ever reached the screen.
    struct Case {
        const char* name;
        AdsOutcome ads;
        const char* press;  // a button of the video, or none
        bool paid;
        int next;
        bool shown;
    };
    // A video that was shown moves the turn on to gift 2 even if it was skipped or failed as it
    // played. Only the one that never shows leaves gift 1 to be tried again.
    const Case cases[] = {
        {"finishes by itself", AdsOutcome::finish, nullptr, true, 2, true},
        {"watched by the player", AdsOutcome::player, nullptr, true, 2, true},
        {"skipped by itself", AdsOutcome::skip, nullptr, false, 2, true},
        {"skipped by the player", AdsOutcome::player, "buSkip", false, 2, true},
        {"fails as it plays", AdsOutcome::player, "buFail", false, 2, true},
        {"never shows", AdsOutcome::fail, nullptr, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Offers offers(c.ads);
        // Set before the video so that the last checks can tell the two apart: the silence works
        // on the volumes and must give back full volume without touching the player's mute switch.
        offers.game.services().music().SetMute(true);
        offers.TakeGift(1);
        // Long enough for the video to come up, yet well before its end, so the silence is
        // measured while it shows.
        offers.game.world.StepSeconds(0.3);
        EXPECT_EQ(offers.Playing(), c.shown);
        EXPECT_EQ(offers.Volumes(), c.shown ? 0.0f : 2.0f);
        if (c.press) {
            ASSERT_TRUE(offers.game.Press(c.press));
        }
        // Counted from 0.3 seconds into the case, which leaves that much to spare after the video
        // and the payment delay.
        offers.game.world.StepSeconds(TestVideoOverlay::kVideoSeconds +
                                      AdManager::kPayDelaySeconds);
        EXPECT_FALSE(offers.Playing());
        // Compares pointers, so the popup must show the catalogue's own entry for the gift and not
        // merely an equal one.
        EXPECT_EQ(
            offers.RewardShown(),
            c.paid ? offers.game.gameCatalogue().GetReward(REWARD::ads_gift_pack_1) : nullptr);
        EXPECT_EQ(offers.game.gifts().nextGift(), c.next);
        EXPECT_EQ(offers.Volumes(), 2.0f) << "full volume after";
        EXPECT_TRUE(offers.game.services().music().Mute()) << "the switch is the player's";
        // Holds for the video that never shows too: an opening without its closing would leave the
        // game silent.
        EXPECT_EQ(offers.game.adsOpened, offers.game.adsClosed);
    }
}

TEST(VideoGifts, EscSkipsTheVideoAndLeavesThePopupBelowIt) {
    Offers offers(AdsOutcome::player);
    offers.game.ui().Show(POP_UP::shop);
    offers.game.world.Step();
    ASSERT_TRUE(offers.game.Press("buThis"));
    ASSERT_TRUE(offers.Playing());
    // One key press meets two things that could take it, the video and the shop below. Only the
    // one on top may react.
    offers.game.PressKey(engine::Key::Escape);
    EXPECT_FALSE(offers.Playing());
    // Gives a wrongly paid reward time to appear before its absence is checked.
    offers.game.world.StepSeconds(1.0);
    EXPECT_EQ(offers.RewardShown(), nullptr);
    EXPECT_TRUE(offers.game.ui().IsShowing(POP_UP::shop)) << "the key was the video's";
}

TEST(FreeGems, TheShopsVideoPaysTheFreeGemsIntoTheSave) {
    Offers offers(AdsOutcome::finish);
    // A reference to the catalogue's entry, so its address can later be compared with what the
    // popup shows.
    const RewardData& free = *offers.game.gameCatalogue().GetReward(REWARD::ads_free_gem);
    offers.game.ui().Show(POP_UP::shop);
    offers.game.world.Step();
    EXPECT_EQ(testing_support::WidgetFinder::Find<engine::Text>(offers.Popup(POP_UP::shop),
                                                                "buThis/txtValue")
                  ->text(),
              "+" + std::to_string(free.iValue));
    // Read before the video, so the checks below cover the whole way. The gems are added when the
    // reward is received, and must then be in the save as well.
    const int gems = offers.game.player().iGem;
    ASSERT_TRUE(offers.game.Press("buThis"));
    offers.game.world.StepSeconds(TestVideoOverlay::kVideoSeconds + AdManager::kPayDelaySeconds +
                                  0.2);
    ASSERT_EQ(offers.RewardShown(), &free);
    ASSERT_TRUE(offers.game.Press("buReceive"));
    EXPECT_EQ(offers.game.player().iGem, gems + free.iValue);
    EXPECT_EQ(offers.game.SavedGems(), gems + free.iValue);
    EXPECT_TRUE(offers.game.ui().IsShowing(POP_UP::shop)) << "back to the shop";
}

TEST(FreeGems, WithoutAVideoTheButtonRefuses) {
    Offers offers(AdsOutcome::none);
    offers.game.ui().Show(POP_UP::shop);
    offers.game.world.Step();
    // Drops the earlier sounds, so that the comparison below shows the refusal to be the only
    // sound of the press.
    offers.game.ClearSounds();
    ASSERT_TRUE(offers.game.Press("buThis"));
    EXPECT_EQ(offers.game.Sounds(), std::vector<SOUND>{SOUND::ui_cannot});
    EXPECT_FALSE(offers.Playing());
}

TEST(DoubleGems, TheVictoryOfferIsMadeWhileAVideoCanBeWatchedAndDoublesAfterIt) {
    // The same victory is played with a video and without one, so the two payouts differ only by
    // the offer.
    for (AdsOutcome ads : {AdsOutcome::finish, AdsOutcome::none}) {
        SCOPED_TRACE(std::string(EnumName(ads)));
        Offers offers(ads);
        const RewardData& victory =
            *offers.game.gameCatalogue().GetReward(REWARD::victory_gem_normal);
        offers.game.StandLine(1.0f);  // a whole line left
        // Worth is worked out with the same 1.0 line that was set up just above; a different value
        // here would no longer match what the popup pays.
        const int worth = victory.GetVictoryGem(1.0f);
        offers.game.services().rewards().Show(&victory);
        offers.game.world.Step();
        const bool offered = ads == AdsOutcome::finish;
        // Press gives a false result when there is nothing to press, so without a video the
        // doubling button must not be available.
        ASSERT_EQ(static_cast<bool>(offers.game.Press("buX2Gem")), offered);
        offers.game.world.StepSeconds(TestVideoOverlay::kVideoSeconds +
                                      AdManager::kPayDelaySeconds + 0.2);
        // Read after the video and before the reward is received, so the difference is the payout
        // alone.
        const int gems = offers.game.player().iGem;
        ASSERT_TRUE(offers.game.Press("buReceive"));
        // After a watched video the payout is 2 * worth. Without the offer it is worth, once.
        EXPECT_EQ(offers.game.player().iGem, gems + (offered ? 2 : 1) * worth);
    }
}

}  // namespace
}  // namespace game

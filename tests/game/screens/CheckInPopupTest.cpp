// The daily check-in: offered by the level map on a day the player's record says is due (the
// dates themselves are the record's, see PlayerDataTest), the day reached on its page, only
// that day's tile paying, through the reward popup, the calendar's own reward; the day claimed
// as it is offered, so a day put away without taking its reward is spent; paging round; and the
// days past the calendar's end.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "game/progress/SaveFile.h"
#include "game/screens/popups/CheckInPopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "tests/game/screens/MetaScreensFixture.h"
#include "tests/support/StandInTutor.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using SOUND = vocab::SoundPlayer::SOUND;
using engine::Date;

struct DailyCheckIn : ::testing::Test {
    MetaScreens game;

    [[nodiscard]] CheckInPopup& calendar() {
        return *game.Popup(POP_UP::check_in).GetComponent<CheckInPopup>();
    }
    // The player's last claim, their place in the calendar, and today.
    void Set(Date lastClaim, int currentDay, Date today) {
        PlayerData& player = game.player();
        player.iCheckInYear = lastClaim.year;
        player.iCheckInMonth = lastClaim.month;
        player.iCheckInDay = lastClaim.day;
        player.iCurrentDay = currentDay;
        engine::App::SetTodayOverride(today);
    }
    // Opens the map and waits for its check-in moment; whether the calendar came.
    bool Offered() {
        game.popupEvents.clear();
        game.ClearSounds();
        game.GoTo(SCENE::LevelSelection);
        game.world.StepSeconds(0.5);
        return game.ui().IsShowing(POP_UP::check_in);
    }
    // Tile `i` of the page shown, from 1, and its parts.
    [[nodiscard]] engine::GameObject& Tile(int i) {
        engine::GameObject* page =
            testing_support::WidgetFinder::FindObject(game.Popup(POP_UP::check_in), "page");
        return page->transform().GetChild(static_cast<std::size_t>(i - 1))->gameObject();
    }
    [[nodiscard]] engine::GameObject* Part(int i, std::string_view name) {
        return testing_support::WidgetFinder::FindObject(Tile(i), name);
    }
    [[nodiscard]] std::string TextOf(int i, std::string_view name) {
        return Part(i, name)->GetComponent<engine::Text>()->text();
    }
    [[nodiscard]] engine::Color ColorOf(int i, std::string_view name) {
        return Part(i, name)->GetComponent<engine::UiElement>()->color();
    }
    [[nodiscard]] std::string Page() { return game.TextOnPopup(POP_UP::check_in, "txtCountPage"); }
    [[nodiscard]] std::vector<std::string> Days() {
        std::vector<std::string> days;
        for (int i = 1; i <= 4; ++i)
            days.push_back(TextOf(i, "txtDay"));
        return days;
    }
    [[nodiscard]] bool Claimable(int i) {
        return game.Shows(Part(i, "objNote")) && game.Shows(Part(i, "objRay")) &&
               Part(i, "buGetReward")->transform().localScale().x == CheckInDay::kClaimableScale;
    }
};

TEST_F(DailyCheckIn, TheMapClaimsTheDayAsItOffersIt) {
    struct Case {
        const char* what;
        Date lastClaim;
        Date today;
        bool offered;
    };
    const Case cases[] = {
        {"a day that is due", {2027, 3, 10}, {2027, 3, 11}, true},
        {"a day that is not", {2027, 3, 10}, {2027, 3, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.lastClaim, 4, c.today);
        ASSERT_EQ(Offered(), c.offered);
        const PlayerData& player = game.player();
        if (!c.offered) {
            EXPECT_EQ(player.iCurrentDay, 4);
            EXPECT_EQ((Date{player.iCheckInYear, player.iCheckInMonth, player.iCheckInDay}),
                      c.lastClaim);
            EXPECT_TRUE(game.Heard().empty());
            continue;
        }
        EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_wood_board});
        EXPECT_EQ(game.popupEvents,
                  (std::vector<ScreensFixture::PopupEvent>{{true, POP_UP::check_in}}));
        // Offered: one day further, today's date kept, and saved at the frame's end.
        EXPECT_EQ(player.iCurrentDay, 5);
        EXPECT_EQ((Date{player.iCheckInYear, player.iCheckInMonth, player.iCheckInDay}), c.today);
        game.manager().SaveChanges();
        auto saved = SaveFile::Read(game.savePath(), nullptr);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->iCurrentDay, 5);
        EXPECT_EQ(saved->iCheckInDay, c.today.day);
        game.PressKey(engine::Key::Return);
        game.PressKey(engine::Key::Return);
        ASSERT_FALSE(game.ui().AnyShowing());
        EXPECT_EQ(player.iCurrentDay, 5);
        EXPECT_FALSE(Offered()) << "offered twice on one day";
        EXPECT_EQ(player.iCurrentDay, 5);
    }
}

TEST_F(DailyCheckIn, TheFirstClaimIsDayOneOnPageOne) {
    ASSERT_TRUE(Offered());
    EXPECT_EQ(game.player().iCurrentDay, 0);
    EXPECT_EQ(calendar().dayOnOffer(), 0);
    EXPECT_EQ(Page(), "1/9");
    EXPECT_EQ(Days(), (std::vector<std::string>{"1天", "2天", "3天", "4天"}));
    EXPECT_TRUE(Claimable(1));
    for (int i = 2; i <= 4; ++i)
        EXPECT_FALSE(Claimable(i)) << i;
    const RewardData& first = calendar().calendar()[0];
    EXPECT_EQ(first.eReward, Kinds::REWARD::check_in_d1_gem);
    EXPECT_EQ(TextOf(1, "txtValue"), "+" + std::to_string(first.iValue));
    EXPECT_EQ(ColorOf(1, "imaIcon"), engine::Color::White());
    EXPECT_EQ(ColorOf(2, "imaIcon"), CheckInDay::kGreyIcon);
}

TEST_F(DailyCheckIn, DaySixIsTheSecondTileOfPageTwo) {
    Set({2027, 3, 9}, 4, {2027, 3, 10});
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Page(), "2/9");
    EXPECT_EQ(Days(), (std::vector<std::string>{"5天", "6天", "7天", "8天"}));
    EXPECT_FALSE(Claimable(1));
    EXPECT_TRUE(Claimable(2));
    EXPECT_EQ(TextOf(2, "txtValue"), "+" + std::to_string(calendar().calendar()[5].iValue));
}

TEST_F(DailyCheckIn, OnlyTheDayReachedPaysAndItPaysTheCalendarsOwnReward) {
    calendar().calendar()[5].iValue = 77;  // the calendar's record, not the data manager's
    Set({2027, 3, 9}, 4, {2027, 3, 10});
    ASSERT_TRUE(Offered());
    EXPECT_EQ(TextOf(2, "txtValue"), "+77");
    const int gems = game.player().iGem;
    for (const char* other : {"buGetReward#1", "buGetReward#3", "buGetReward#4"}) {
        ASSERT_TRUE(game.Press(other));
        EXPECT_TRUE(game.ui().IsShowing(POP_UP::check_in)) << other;
        EXPECT_FALSE(game.ui().IsShowing(POP_UP::reward)) << other;
    }
    game.popupEvents.clear();
    ASSERT_TRUE(game.Press("buGetReward#2"));
    EXPECT_EQ(game.ui().ShowingPopups(), std::vector<POP_UP>{POP_UP::reward});
    // The calendar is put away without a word.
    EXPECT_EQ(game.popupEvents, (std::vector<ScreensFixture::PopupEvent>{{true, POP_UP::reward}}));
    EXPECT_TRUE(game.world.log().Contains("Get reward me!"));
    EXPECT_EQ(game.rewardPopup().shown(), &calendar().calendar()[5]);
    EXPECT_EQ(game.player().iGem, gems);  // paid when taken
    ASSERT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iGem, gems + 77);
    auto saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iGem, gems + 77);
    EXPECT_EQ(saved->iCurrentDay, 5);
}

TEST_F(DailyCheckIn, PagesTurnRoundAndClosingKeepsTheClaim) {
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(game.Press("buBackPage"));
    EXPECT_EQ(Page(), "9/9");
    EXPECT_EQ(Days(), (std::vector<std::string>{"33天", "34天", "35天", "36天"}));
    ASSERT_TRUE(game.Press("buNextPage"));
    EXPECT_EQ(Page(), "1/9");
    ASSERT_TRUE(game.Press("buNextPage"));
    EXPECT_EQ(Page(), "2/9");
    game.popupEvents.clear();
    game.Heard();
    ASSERT_TRUE(game.Press("buClose"));
    EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_click_back});
    EXPECT_FALSE(game.ui().AnyShowing());
    EXPECT_TRUE(game.popupEvents.empty());
    EXPECT_EQ(game.player().iCurrentDay, 0);
    EXPECT_FALSE(Offered());
}

TEST_F(DailyCheckIn, ADayPutAwayWithoutTakingItsRewardIsSpent) {
    // Put away by its close button, by Esc, and with its reward shown but the game saved and
    // left before the reward is taken: the day is spent, nothing paid, and the map offers
    // nothing more that day.
    const std::pair<const char*, std::function<void()>> putAways[] = {
        {"buClose", [&] { ASSERT_TRUE(game.Press("buClose")); }},
        {"Esc", [&] { game.PressKey(engine::Key::Escape); }},
        {"reward shown", [&] { ASSERT_TRUE(game.Press("buGetReward#2")); }},
    };
    for (const auto& [what, putAway] : putAways) {
        SCOPED_TRACE(what);
        Set({2027, 3, 9}, 4, {2027, 3, 10});
        const int gems = game.player().iGem;
        ASSERT_TRUE(Offered());
        EXPECT_EQ(Page(), "2/9");
        EXPECT_TRUE(Claimable(2));
        putAway();
        EXPECT_FALSE(game.ui().IsShowing(POP_UP::check_in));
        game.manager().SaveChanges();  // as the frame's end does
        auto saved = SaveFile::Read(game.savePath(), nullptr);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->iCurrentDay, 5);
        EXPECT_EQ(saved->iGem, gems);
        if (game.ui().IsShowing(POP_UP::reward)) game.ui().Hide(POP_UP::reward);
        EXPECT_FALSE(Offered());
        EXPECT_EQ(game.player().iGem, gems);
    }
    // Shown again that day (the calendar opened some other way), no day glows or pays.
    game.ui().Show(POP_UP::check_in);
    EXPECT_FALSE(Claimable(2));
    EXPECT_FALSE(Claimable(3));
    const int gems = game.player().iGem;
    ASSERT_TRUE(game.Press("buGetReward#2"));
    ASSERT_TRUE(game.Press("buGetReward#3"));
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::reward));
    EXPECT_EQ(game.player().iGem, gems);
    game.PressKey(engine::Key::Escape);
    // The next calendar day offers the next day, which pays.
    Set({2027, 3, 10}, 5, {2027, 3, 11});
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Claimable(3));
    ASSERT_TRUE(game.Press("buGetReward#3"));
    EXPECT_EQ(game.rewardPopup().shown(), &calendar().calendar()[6]);
    ASSERT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iCurrentDay, 6);
}

TEST_F(DailyCheckIn, TilesPastTheCalendarShowNothingAndADayPastItIsNotOffered) {
    calendar().calendar().resize(34);  // a calendar whose last page is not full
    Set({2027, 3, 9}, 32, {2027, 3, 10});
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Page(), "9/9");
    EXPECT_EQ(Days(), (std::vector<std::string>{"33天", "34天", "", ""}));
    EXPECT_TRUE(Claimable(2));
    for (int i : {3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(i, "txtValue"), "");
        EXPECT_EQ(ColorOf(i, "imaIcon"), engine::Color::Clear());
        EXPECT_FALSE(game.Shows(Part(i, "objRay")));
        EXPECT_EQ(ColorOf(i, "buGetReward"), engine::Color::Clear());
    }
    ASSERT_TRUE(game.Press("buGetReward#4"));
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::check_in));
    game.PressKey(engine::Key::Escape);

    // Every day claimed: the next day finds nothing to offer.
    Set({2027, 3, 10}, 33, {2027, 3, 11});
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(game.world.log().Contains("lies past the calendar"));
}

TEST_F(DailyCheckIn, LeavingTheMapBeforeItsMomentClaimsNothing) {
    Set({2027, 3, 9}, 4, {2027, 3, 10});
    game.scenes().ChangeTo(SCENE::LevelSelection);
    game.world.StepSeconds(0.7);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");
    game.scenes().ChangeTo(SCENE::Upgrade);  // the player is away before the calendar's moment
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Upgrade");
    EXPECT_FALSE(game.ui().AnyShowing());
    EXPECT_EQ(game.player().iCurrentDay, 4);
    EXPECT_TRUE(Offered());
}

TEST_F(DailyCheckIn, EnterTakesTheDayAndThenItsReward) {
    ASSERT_TRUE(Offered());
    const int gems = game.player().iGem;
    game.PressKey(engine::Key::Return);
    ASSERT_TRUE(game.ui().IsShowing(POP_UP::reward));
    game.PressKey(engine::Key::Return);
    EXPECT_FALSE(game.ui().AnyShowing());
    EXPECT_EQ(game.player().iGem, gems + calendar().calendar()[0].iValue);
}

TEST_F(DailyCheckIn, WhileTheTutorialRefusesAPressTheCalendarDoesNothing) {
    ASSERT_TRUE(Offered());
    auto& tutor = testing_support::StandInTutor::Answer(game.services().tutorialGate());
    tutor.allows = false;
    game.Heard();
    for (const char* button : {"buGetReward#1", "buNextPage", "buBackPage", "buClose"})
        ASSERT_TRUE(game.Press(button));
    EXPECT_TRUE(game.Heard().empty());
    EXPECT_EQ(game.ui().ShowingPopups(), std::vector<POP_UP>{POP_UP::check_in});
    EXPECT_EQ(Page(), "1/9");
    tutor.allows = true;
    ASSERT_TRUE(game.Press("buGetReward#1"));
    EXPECT_EQ(game.ui().ShowingPopups(), std::vector<POP_UP>{POP_UP::reward});
}

}  // namespace
}  // namespace game

// The popups at the end of a battle and the pause: stars stamped and recorded, the victory
// gems paid once (doubled only while unpaid), and where each button leads.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicPlayer.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/screens/popups/VictoryPopup.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using SOUND = vocab::SoundPlayer::SOUND;
using REWARD = Kinds::REWARD;
using DIFFICUFT = Kinds::DIFFICUFT;
using Event = ScreensFixture::PopupEvent;

// A battle scene with nothing in it: the popups are what is tested.
struct BattlePopups : ::testing::Test {
    ScreensFixture game;

    void SetUp() override {
        // These two are the scenes that the buttons tested here lead to, and they are registered
        // before the fixture starts and goes to one of them.
        ScreensFixture::RegisterBareScenes({SCENE::Gameplay, SCENE::LevelSelection});
        game.Start();
        game.GoTo(SCENE::Gameplay);
        // Entering the scene may leave events and sounds behind. Both records are emptied last, so
        // that a test can compare the full list with what it caused itself.
        game.popupEvents.clear();
        game.ClearSounds();
    }

    [[nodiscard]] std::string RewardText() {
        return testing_support::WidgetFinder::Find<engine::Text>(
                   *game.ui().PopupObject(POP_UP::reward), "txtContent")
            ->text();
    }
    // True only when the object and all its parents are active, so a widget in a hidden popup does
    // not count as shown. A name that is not found gives false as well, so a false answer alone
    // does not prove that the widget exists.
    [[nodiscard]] bool Shows(POP_UP popup, std::string_view object) {
        engine::GameObject* found =
            testing_support::WidgetFinder::FindObject(*game.ui().PopupObject(popup), object);
        return found && found->activeInHierarchy();
    }
    void ShowVictoryReward(REWARD member) {
        // Goes through the reward route rather than the popup stack, because the route is given
        // the reward as well as opening the popup.
        rewards().Show(game.gameCatalogue().GetReward(member));
    }
    [[nodiscard]] RewardRoute& rewards() { return game.services().rewards(); }
    // Asks the catalogue's record directly, so the tests that use it follow the table instead of
    // repeating its numbers.
    [[nodiscard]] int Worth(REWARD member, float share) {
        return game.gameCatalogue().GetReward(member)->GetVictoryGem(share);
    }
    // Whether the scene change to `scene` has begun.
    [[nodiscard]] bool Leaving(SCENE scene) {
        // Current() already names the new scene while the change is still running, so both
        // conditions are needed: the second alone would also hold when the game simply stands in
        // that scene.
        return game.scenes().IsChanging() && game.scenes().Current() == scene;
    }
    // The victory's Continue is white: the stars are stamped.
    [[nodiscard]] bool ContinueIsWhite() {
        return testing_support::WidgetFinder::Find<engine::Image>(
                   *game.ui().PopupObject(POP_UP::victory), "buContinue")
                   ->color() == engine::Color::White();
    }
    [[nodiscard]] bool MusicPlays() { return game.services().music().audioSource->isPlaying(); }
};

// Which stars a level keeps is the player record's rule (see PlayerDataTest); the popup
// stamps its difficulty's stars and records them for the level played.
TEST_F(BattlePopups, AVictoryStampsTheStarsOfItsDifficultyAndRecordsThemForItsLevel) {
    struct Case {
        DIFFICUFT difficulty;
        std::vector<int> before;
        int level;
        std::vector<int> after;
    };
    // Levels count from 0. Level 4 is the fifth entry, which rises from 1 to 2 while its
    // neighbours stay. Level 2 with only two entries adds a third.
    const Case cases[] = {
        {DIFFICUFT::easy, {}, 0, {1}},
        {DIFFICUFT::normal, {3, 1, 1, 1, 1}, 4, {3, 1, 1, 1, 2}},
        {DIFFICUFT::nightmare, {1, 2}, 2, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.difficulty)) + " level " + std::to_string(c.level));
        game.player().CURRENT_DIFFICULTY = c.difficulty;
        game.player().LIST_STAR = c.before;
        game.player().iCurrentLevel = c.level;
        // The popup left open by the case before is closed first, so that Show opens it afresh and
        // starts its stars again.
        game.ui().HideAll();
        game.ui().Show(POP_UP::victory);
        game.world.Step();
        // The record is made within the first step, before the wait for the stars to be stamped.
        EXPECT_EQ(game.player().LIST_STAR, c.after);
        auto* level = testing_support::WidgetFinder::Find<engine::Text>(
            *game.ui().PopupObject(POP_UP::victory), "txtLevel");
        // The label counts from 1: level 4 reads "LEVEL 5".
        EXPECT_EQ(level->text(), "LEVEL " + std::to_string(c.level + 1));
        game.world.StepSeconds(4.0);
        // The enum starts at easy = 0, so easy shows one star, normal two and nightmare three. The
        // loop checks all three objects, so a star too many fails as well.
        const int stars = EnumValue(c.difficulty) + 1;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Shows(POP_UP::victory, "star" + std::to_string(i)), i <= stars);
    }
}

TEST_F(BattlePopups, TheStarsComeInRealTimeWhilePausedAndContinueWaitsForThemAndTheGems) {
    game.StandLine(1.0f);  // a whole line left
    game.player().CURRENT_DIFFICULTY = DIFFICUFT::normal;
    // At a time scale of 0 any wait in game time would never end, so every star below proves that
    // the popup counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    game.ui().Show(POP_UP::victory);
    auto& victory = *game.ui().PopupObject(POP_UP::victory)->GetComponent<VictoryPopup>();
    EXPECT_EQ(game.Sounds(), (std::vector<SOUND>{SOUND::ui_wood_board, SOUND::ui_victory}));
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(ContinueIsWhite());

    // The waits add up from the moment of showing: nothing at 1.45 s, the first star by 1.55 s,
    // the second by 2.05 s, and the white Continue with the gems by 3.25 s.
    game.world.StepSeconds(1.45);
    EXPECT_FALSE(Shows(POP_UP::victory, "star1"));
    // True from Press means that the button took the press, not that it led anywhere; the next
    // line checks that no scene change began.
    EXPECT_TRUE(game.Press("buContinue"));  // grey: nothing
    EXPECT_FALSE(game.scenes().IsChanging());
    game.world.StepSeconds(0.1);
    EXPECT_TRUE(Shows(POP_UP::victory, "star1"));
    EXPECT_FALSE(Shows(POP_UP::victory, "star2"));
    game.world.StepSeconds(0.5);
    EXPECT_TRUE(Shows(POP_UP::victory, "star2"));
    // Still to be checked later by the sounds: normal has two stars, and just two gun sounds
    // follow the opening pair.
    EXPECT_FALSE(Shows(POP_UP::victory, "star3"));
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::reward));
    game.world.StepSeconds(1.2);
    EXPECT_TRUE(ContinueIsWhite());
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::reward));
    EXPECT_EQ(game.Sounds(), (std::vector<SOUND>{SOUND::ui_wood_board, SOUND::ui_victory,
                                                 SOUND::sfx_gun_ak, SOUND::sfx_gun_ar15,
                                                 SOUND::ui_wood_board, SOUND::ui_wood_board}));
    EXPECT_EQ(RewardText(), RewardPopup::GemLine(Worth(REWARD::victory_gem_normal, 1.0f)));

    // The gems wait on top: Continue, by key or by its button, does not skip them.
    victory.Confirm();
    // Continue is white by now, so the colour alone does not let the player leave. The reward
    // popup on top holds the change back until the gems are taken.
    EXPECT_FALSE(game.scenes().IsChanging());
    // Read just before the press, so the check is on what this press pays and not on what the
    // player owned already.
    const int gems = game.player().iGem;
    EXPECT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iGem, gems + Worth(REWARD::victory_gem_normal, 1.0f));
    EXPECT_TRUE(game.Press("buContinue"));
    EXPECT_TRUE(Leaving(SCENE::LevelSelection));
    // The music that the victory stopped is heard again as soon as the player leaves, without
    // waiting for the new scene.
    EXPECT_TRUE(MusicPlays());
}

TEST_F(BattlePopups, TheVictoryThatFirstWinsTheThirdLevelAsksForARatingOnceTheGemsAreTaken) {
    struct Case {
        std::vector<int> before;
        int level;
        bool asks;
    };
    // Only index 2 with no entry of its own asks, which is the third level won for the first time.
    // Winning it again, or winning the second or fourth level, does not.
    for (const Case& c : {Case{{1, 1}, 2, true}, Case{{1, 1, 1}, 2, false}, Case{{1}, 1, false},
                          Case{{1, 1, 1}, 3, false}}) {
        SCOPED_TRACE(c.level);
        // Also closes the rating popup of the first case, which would otherwise still be showing
        // in the next one.
        game.ui().HideAll();
        game.player().LIST_STAR = c.before;
        game.player().iCurrentLevel = c.level;
        game.ui().Show(POP_UP::victory);
        // Long enough for the stars to finish and the reward popup to open; without it there would
        // be no Receive to press.
        game.world.StepSeconds(4.0);
        ASSERT_TRUE(game.Press("buReceive"));
        EXPECT_EQ(game.ui().IsShowing(POP_UP::rate), c.asks);
        // Showing is not enough: the rating must lie above the victory popup, which is still open.
        // In the other cases it must not be topmost either.
        EXPECT_EQ(game.ui().TopmostPopup() == game.ui().PopupObject(POP_UP::rate), c.asks);
    }
}

TEST_F(BattlePopups, DebugModeStampsButRecordsNoStars) {
    game.gameCatalogue().eMode = GameCatalogue::MODE::Debug;
    // The hardest difficulty stamps all three stars, so the third one proves that the whole show
    // ran although nothing was recorded.
    game.player().CURRENT_DIFFICULTY = DIFFICUFT::nightmare;
    game.ui().Show(POP_UP::victory);
    game.world.StepSeconds(4.0);
    EXPECT_TRUE(game.player().LIST_STAR.empty());
    EXPECT_TRUE(Shows(POP_UP::victory, "star3"));
}

// How many gems a victory is worth is the reward record's rule (see CatalogueTest); the popup
// shows the battle's worth and pays it once.
TEST_F(BattlePopups, TheVictoryGemsOfTheLineLeftShowAndArePaidOnce) {
    // The normal victory is worth 100 gems at a whole line: 37 at 0.37 of it.
    game.StandLine(0.37f);
    ShowVictoryReward(REWARD::victory_gem_normal);
    // The full text is compared, including the space at its end.
    EXPECT_EQ(RewardText(), "得到 +37 宝石! ");
    const int gems = game.player().iGem;
    EXPECT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iGem, gems + 37);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::reward));

    // Shown again with nothing set (a late video report, a stray call): nothing more.
    rewards().DoubleVictoryGems();
    // The report opens the popup even with no gems waiting, so the button can be pressed again and
    // the sum below proves that nothing is paid twice.
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::reward));
    EXPECT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iGem, gems + 37);
}

TEST_F(BattlePopups, TheDoubleOfferDoublesAnUnpaidVictoryEvenAfterTheLineIsGone) {
    int videos = 0;
    game.StandLine(0.37f);
    // The first callback plays the video and here only counts the calls; the second says that one
    // is ready. Nothing is doubled until DoubleVictoryGems is called, so the test decides when the
    // video ends.
    rewards().OfferDoubleVideo([&videos] { ++videos; }, [] { return true; });
    ShowVictoryReward(REWARD::victory_gem_normal);
    EXPECT_TRUE(Shows(POP_UP::reward, "buX2Gem"));
    EXPECT_TRUE(game.Press("buX2Gem"));
    EXPECT_EQ(videos, 1);
    // The offer goes away with the first press, so the same video can't be asked for twice.
    EXPECT_FALSE(Shows(POP_UP::reward, "buX2Gem"));

    // The video ends after the battle's line has gone: the gems counted at the victory hold.
    game.StandLine(std::nullopt);
    rewards().DoubleVictoryGems();
    // Twice the 37 gems counted when the reward was shown. Counting anew here would have no line
    // to work from.
    EXPECT_EQ(RewardText(), "得到 +74 宝石! ");
    const int gems = game.player().iGem;
    EXPECT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iGem, gems + 74);
    rewards().DoubleVictoryGems();  // reported twice
    // The second report adds nothing: the 74 gems were paid by the press before, and the total
    // stays there.
    EXPECT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iGem, gems + 74);

    // Only victories are doubled, and a check-in day shows no offer.
    rewards().Show(game.gameCatalogue().GetReward(REWARD::check_in_d1_gem));
    EXPECT_FALSE(Shows(POP_UP::reward, "buX2Gem"));
    const std::string dayLine = RewardText();
    rewards().DoubleVictoryGems();
    // A report that arrives while another kind of reward is showing must leave its text alone and
    // must not mark anything as doubled.
    EXPECT_EQ(RewardText(), dayLine);
    EXPECT_FALSE(rewards().VictoryGemsDoubled());
}

TEST_F(BattlePopups, WithoutAVideoServiceNoDoubleIsOffered) {
    // No OfferDoubleVideo call comes before this, so the reward has only its plain Receive button.
    ShowVictoryReward(REWARD::victory_gem_easy);
    EXPECT_FALSE(Shows(POP_UP::reward, "buX2Gem"));
    EXPECT_TRUE(Shows(POP_UP::reward, "buReceive"));
}

TEST_F(BattlePopups, SettingNoRewardChangesNothingAndTakingItOnlyCloses) {
    ShowVictoryReward(REWARD::check_in_d3_grenade);
    const std::string shown = RewardText();
    // Putting no reward leaves the text and the grenades in place, and the press below still pays
    // them.
    game.rewardPopup().Put(nullptr);
    EXPECT_EQ(RewardText(), shown);
    EXPECT_TRUE(game.Press("buReceive"));  // pays the grenades
    rewards().Show(nullptr);
    // A copy taken after the grenades were paid, so the comparison covers only the second press,
    // which has no reward behind it.
    const PlayerData before = game.player();
    // Drops the sounds of the first, paying press; the list below must hold the click alone.
    game.ClearSounds();
    EXPECT_TRUE(game.Press("buReceive"));
    EXPECT_EQ(game.player().iGem, before.iGem);
    EXPECT_EQ(game.player().GetSupport(Kinds::SUPPORT::grenade)->iCurrentValue,
              before.GetSupport(Kinds::SUPPORT::grenade)->iCurrentValue);
    EXPECT_EQ(game.Sounds(), (std::vector<SOUND>{SOUND::ui_click_next}));  // no purchase sound
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::reward));
}

TEST_F(BattlePopups, ClosingTheRewardPopupRefreshesTheGemCounters) {
    int boards = 0;
    struct Counter {
        int* count;
        void Handle() { ++*count; }
    } counter{&boards};
    // Subscribed before the popup opens, so the count of one covers opening and closing together:
    // a second notice at either end would fail the test.
    EventHub::OnUpdatedBoard.Subscribe(&counter, &Counter::Handle);
    ShowVictoryReward(REWARD::victory_gem_easy);
    EXPECT_TRUE(game.Press("buReceive"));
    // The hub outlives this test while the counter is a local, so it must be taken off before the
    // function ends. The EXPECT checks above do not return early, so this line is reached even
    // when they fail.
    EventHub::OnUpdatedBoard.Unsubscribe(&counter, &Counter::Handle);
    EXPECT_EQ(boards, 1);
}

TEST_F(BattlePopups, PauseStopsTheMusicAndEachButtonLeadsOn) {
    game.ui().Show(POP_UP::pause);
    EXPECT_FALSE(MusicPlays());
    EXPECT_TRUE(game.Press("buBack"));
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::pause));
    // In each event true stands for shown and false for hidden. The list was emptied in SetUp, so
    // these two are all that opening and going back caused.
    EXPECT_EQ(game.popupEvents,
              (std::vector<Event>{{true, POP_UP::pause}, {false, POP_UP::pause}}));
    EXPECT_EQ(game.Sounds(), (std::vector<SOUND>{SOUND::ui_click_back}));
    EXPECT_TRUE(MusicPlays());

    game.ui().Show(POP_UP::pause);
    EXPECT_TRUE(game.Press("buReplay"));
    EXPECT_TRUE(Leaving(SCENE::Gameplay));
    // Replay leaves the popup standing while the scene changes, and it is gone once the change is
    // complete. The map button below closes it at once.
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::pause));  // left to the scene change
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::pause));

    game.ui().Show(POP_UP::pause);
    // Cleared after Show, so that the only event left to compare is the closing caused by the
    // button.
    game.popupEvents.clear();
    EXPECT_TRUE(game.Press("buLevelSelection"));
    EXPECT_TRUE(Leaving(SCENE::LevelSelection));
    EXPECT_EQ(game.popupEvents, (std::vector<Event>{{false, POP_UP::pause}}));
}

TEST_F(BattlePopups, GameOverSoundsOnceAndOffersReplayTheMapAndTheShop) {
    game.ui().Show(POP_UP::gameover);
    EXPECT_EQ(game.Sounds(), (std::vector<SOUND>{SOUND::ui_game_over}));
    EXPECT_FALSE(MusicPlays());
    EXPECT_TRUE(game.Press("buShop"));
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::shop));
    // Opening the shop brings back the music that the game over had stopped.
    EXPECT_TRUE(MusicPlays());
    // Only the shop is closed: the game over popup stayed open beneath it, and its Replay button
    // still works.
    game.ui().Hide(POP_UP::shop);
    EXPECT_TRUE(game.Press("buReplay"));
    EXPECT_TRUE(Leaving(SCENE::Gameplay));
    // The first change has to finish before the popup is shown again, or the check for the map
    // would run in the middle of the replay's own change.
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    game.ui().Show(POP_UP::gameover);
    EXPECT_TRUE(game.Press("buLevelSelection"));
    EXPECT_TRUE(Leaving(SCENE::LevelSelection));
}

}  // namespace
}  // namespace game

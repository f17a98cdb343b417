// The popups every screen shares: the settings with their switches and links, the notices,
// the rating dialogue, the about popup with the reset, and the gem counter.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/SaveFile.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/widgets/Board.h"
#include "game/services/MotionSetting.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using SOUND = vocab::SoundPlayer::SOUND;
using NOTE = vocab::NoticePopup::NOTE;

// Each test gets a new, started game. The helpers read widgets straight from the popup's object,
// which exists from Start on, whether or not it is showing.
struct SmallPopups : ::testing::Test {
    ScreensFixture game;

    void SetUp() override { game.Start(); }

    [[nodiscard]] engine::GameObject& Popup(POP_UP popup) { return *game.ui().PopupObject(popup); }
    // The path leads down from the popup by object names: "buMusic/Caption" is the caption inside
    // the music button.
    [[nodiscard]] std::string TextOf(POP_UP popup, std::string_view path) {
        return testing_support::WidgetFinder::Find<engine::Text>(Popup(popup), path)->text();
    }
    [[nodiscard]] engine::Color ColorOf(POP_UP popup, std::string_view button) {
        return testing_support::WidgetFinder::Find<engine::Image>(Popup(popup), button)->color();
    }
    // Goes through the notice service, so the words are chosen by the game and not by the test.
    void ShowNote(NOTE note) { game.services().notices().Tell(note); }
};

TEST_F(SmallPopups, TheSwitchesShowTheirPlayersAndTurnThem) {
    // Muted before the popup is shown, so the captions have to come from the players and not from
    // a default in the layout.
    game.services().music().SetMute(true);
    game.ui().Show(POP_UP::setting);
    EXPECT_EQ(TextOf(POP_UP::setting, "buMusic/Caption"), "MUSIC OFF");
    // A switch that is on is plain white and one that is off is tinted. The test fixes only that
    // the tint differs from white, so its shade can change freely.
    EXPECT_NE(ColorOf(POP_UP::setting, "buMusic"), engine::Color::White());
    EXPECT_EQ(TextOf(POP_UP::setting, "buSound/Caption"), "SOUND ON");
    EXPECT_EQ(ColorOf(POP_UP::setting, "buSound"), engine::Color::White());

    ASSERT_TRUE(game.Press("buMusic"));
    EXPECT_EQ(TextOf(POP_UP::setting, "buMusic/Caption"), "MUSIC ON");
    EXPECT_EQ(ColorOf(POP_UP::setting, "buMusic"), engine::Color::White());
    // The choice is in the settings as soon as the button is pressed, with no frame in between.
    EXPECT_EQ(engine::Settings::GetString("Music"), "on");

    // Forgets the click of the music button, so that the list below holds the sound switch's own
    // click.
    game.ClearSounds();
    ASSERT_TRUE(game.Press("buSound"));
    EXPECT_EQ(TextOf(POP_UP::setting, "buSound/Caption"), "SOUND OFF");
    EXPECT_TRUE(game.services().sound().Mute());
    EXPECT_EQ(engine::Settings::GetString("Sound"), "off");
    EXPECT_EQ(game.Sounds(),
              (std::vector<SOUND>{SOUND::ui_click_next}));  // heard before the switch

    // The motion switch is off until the player calms the screen.
    EXPECT_EQ(TextOf(POP_UP::setting, "buMotion/Caption"), "减弱动效 OFF");
    EXPECT_NE(ColorOf(POP_UP::setting, "buMotion"), engine::Color::White());
    ASSERT_TRUE(game.Press("buMotion"));
    EXPECT_EQ(TextOf(POP_UP::setting, "buMotion/Caption"), "减弱动效 ON");
    EXPECT_EQ(ColorOf(POP_UP::setting, "buMotion"), engine::Color::White());
    // This switch reads the other way round from the first two: ON means less movement, so
    // reduced() is true.
    EXPECT_TRUE(game.services().motion().reduced());
    EXPECT_EQ(engine::Settings::GetString("ReduceMotion"), "on");
}

TEST_F(SmallPopups, TheSettingsLinksOpenTheirPagesAndTheAboutPopup) {
    const InfoGame& info = *game.gameCatalogue().GameInfo();
    game.ui().Show(POP_UP::setting);
    struct Case {
        const char* button;
        std::string link;
    };
    // The report comes last because its notice opens over the settings, whose buttons the earlier
    // cases press.
    for (const Case& c :
         {Case{"buFacebook", info.strFacebook}, Case{"buLikeUs", info.strLinkLike},
          Case{"buMoregame", info.strLinkMoreGame},
          Case{"buReport", LinkOpener::ReportEmailLink(info, engine::App::Version(),
                                                       engine::App::PlatformName())}}) {
        ASSERT_TRUE(game.Press(c.button)) << c.button;
        EXPECT_EQ(game.world.openedUrls().back(), c.link) << c.button;
    }
    // The report's notice, with the address, over the settings.
    ASSERT_TRUE(game.ui().IsShowing(POP_UP::note));
    // The popup's name in the path picks the notice's own buBack.
    ASSERT_TRUE(game.Press("note/buBack"));
    ASSERT_TRUE(game.Press("buAbout"));
    EXPECT_EQ(game.ui().TopmostPopup(), &Popup(POP_UP::about_us));
    // The about text is read after a frame has run, while the switch captions are read right after
    // the press.
    game.world.Step();
    EXPECT_EQ(TextOf(POP_UP::about_us, "txtContent"),
              "Add: " + info.strAddress + "\n Email: " + info.strEmailReport);
    ASSERT_TRUE(game.Press("buMoregame"));
    // The last link opened before this was the report's mail, so finding this page at the end
    // proves that the about popup's button opened it anew.
    EXPECT_EQ(game.world.openedUrls().back(), info.strLinkMoreGame);
    ASSERT_TRUE(game.Press("buBack"));
    EXPECT_EQ(game.ui().TopmostPopup(), &Popup(POP_UP::setting));
}

TEST_F(SmallPopups, EachNoticeSaysItsWordsAndOnlyTheGemShortageLeadsOn) {
    struct Case {
        NOTE note;
        std::string words;
        bool opensShop;
    };
    for (const Case& c :
         {Case{NOTE::no_gem, "你没有足够的宝石. \n ", true},
          Case{NOTE::no_enought_star, "你没有足够的星星来解锁它!", false},
          Case{NOTE::no_enought_star_to_upgrade, "你没有足够的星星来升级!", false}}) {
        SCOPED_TRACE(std::string(NoteId(c.note)));
        // The gem shortage, the first case, leaves the shop open. Without this the next two cases
        // would find it showing and fail their last check.
        game.ui().HideAll();
        ShowNote(c.note);
        EXPECT_EQ(TextOf(POP_UP::note, "txtContent"), c.words);
        ASSERT_TRUE(game.Press("buDone"));
        EXPECT_FALSE(game.ui().IsShowing(POP_UP::note));
        EXPECT_EQ(game.ui().IsShowing(POP_UP::shop), c.opensShop);
    }
}

TEST_F(SmallPopups, TheResetAsksFirstAndThenStartsAgainFromTheMenuWithANewSave) {
    // The real screens are needed here, because the reset ends in the Menu and GoTo has to reach
    // the level selection.
    ScreenScenes::Register(game.services());
    game.GoTo(SCENE::LevelSelection);
    // Gems and stars are set to values that a new save does not have, so old progress and new can
    // be told apart.
    game.player().iGem = 999;
    game.player().LIST_STAR = {3, 3};
    game.manager().ProgressChanged();

    game.ui().Show(POP_UP::about_us);
    ASSERT_TRUE(game.Press("buResetGame"));
    // The first press only asks. Nothing is lost until buDone, as the untouched 999 gems show
    // after buBack.
    EXPECT_EQ(TextOf(POP_UP::note, "txtContent"), "您将丢失所有数据! \n ");
    ASSERT_TRUE(game.Press("buBack"));  // changed their mind
    EXPECT_EQ(game.player().iGem, 999);

    // The about popup is still open under the closed question, so the reset can be asked for
    // again.
    ASSERT_TRUE(game.Press("buResetGame"));
    ASSERT_TRUE(game.Press("buDone"));
    // The confirmed reset leads through a scene change, so the test waits out the fade before it
    // looks at the scene.
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_FALSE(game.ui().AnyShowing());
    // Reads the file and not the player in memory: a reset that was not written would bring the
    // old progress back at the next start.
    auto saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iGem, 200);
    EXPECT_TRUE(saved->LIST_STAR.empty());
}

// Two answers make one conversation. The first picks the branch, buYes towards the rating page and
// buNot towards the report mail; the second decides whether that link is opened. Declining opens
// nothing on either branch.
TEST_F(SmallPopups, TheRatingConversationGoesWhereTheAnswersLead) {
    const InfoGame& info = *game.gameCatalogue().GameInfo();
    struct Case {
        std::vector<const char*> answers;  // buttons pressed in turn
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {{"buNot", "buYes"},
         {LinkOpener::ReportEmailLink(info, engine::App::Version(), engine::App::PlatformName())}},
        {{"buYes", "buNot"}, {}},
        {{"buYes", "buYes"}, {info.strLinkLike}},
        {{"buNot", "buNot"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answers[0]) + " " + c.answers[1]);
        // The opened links pile up over the cases, so each case looks at those added since this
        // point. Starting from none, the mail of the first case makes the count 1, the second case
        // adds nothing, and the third finds the rating page at index 1.
        const std::size_t before = game.world.openedUrls().size();
        game.ui().Show(POP_UP::rate);
        // Shown again after a finished conversation, the popup must be back at its first question
        // with the first captions.
        EXPECT_EQ(TextOf(POP_UP::rate, "txtContent"), "Enjoying this game?");
        EXPECT_EQ(TextOf(POP_UP::rate, "buNot/Caption"), "NO REALLY");
        ASSERT_TRUE(game.Press(c.answers[0]));
        EXPECT_EQ(TextOf(POP_UP::rate, "buYes/Caption"), "OK, SURE");
        ASSERT_TRUE(game.Press(c.answers[1]));
        EXPECT_FALSE(game.ui().IsShowing(POP_UP::rate));
        std::vector<std::string> opened(game.world.openedUrls().begin() + static_cast<long>(before),
                                        game.world.openedUrls().end());
        EXPECT_EQ(opened, c.links);
    }
}

TEST_F(SmallPopups, TheGemCounterShowsTheGemsTheMomentTheyChangeAndOpensTheShop) {
    engine::GameObject& canvas = engine::CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Board::Widgets gems;
    // Build fills the gem widgets while it makes the objects, so it has to run before the Board
    // component is given them.
    engine::GameObject& counter =
        ui::UiBuilder::Build(&canvas.transform(), Board::Layout("buGem", {600, 400}, gems));
    counter.AddComponent<Board>(game.services(), gems);
    auto* value = testing_support::WidgetFinder::Find<engine::Text>(counter, "txtValue");
    EXPECT_EQ(value->text(), "200");
    game.player().iGem = 1234;
    // The posted event updates the text at once; no frame is stepped before the check.
    EventHub::PostUpdatedBoard();
    EXPECT_EQ(value->text(), "1234");
    game.player().iGem = 7;
    // This time nothing is posted: the counter also notices a changed amount by itself within one
    // frame.
    game.world.Step();
    EXPECT_EQ(value->text(), "7");
    ASSERT_TRUE(game.Press("buGem"));
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::shop));
}

// The switches kept in the settings file are there again when the game starts anew.
TEST(Switches, PersistThroughARestart) {
    testing_support::TestWorld::Options onDisk;
    onDisk.settingsOnDisk = true;
    // Kept apart from the first game's data folder, so the copy does not depend on that folder
    // once the first game is gone.
    std::filesystem::path kept = std::filesystem::temp_directory_path() / "lastline-switches";
    {
        // The inner block ends the first game before the second begins, as a restart does. Both
        // would otherwise listen to the same event hub.
        ScreensFixture first(onDisk);
        first.Start();
        first.ui().Show(POP_UP::setting);
        ASSERT_TRUE(first.Press("buMusic"));
        ASSERT_TRUE(first.Press("buSound"));
        first.world.Step();
        // Overwriting matters when an earlier run stopped before removing its copy: copy_file
        // would otherwise throw on the existing file.
        std::filesystem::copy_file(first.world.dataFolder() / "settings", kept,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    onDisk.settingsFrom = kept;
    ScreensFixture second(onDisk);
    // The copy can go before Start, because the second world takes its settings in while it is
    // constructed.
    std::filesystem::remove(kept);
    second.Start();
    // Checked before the popup is shown: the players themselves start muted, and the caption then
    // follows them.
    EXPECT_TRUE(second.services().music().Mute());
    EXPECT_TRUE(second.services().sound().Mute());
    second.ui().Show(POP_UP::setting);
    EXPECT_EQ(testing_support::WidgetFinder::Find<engine::Text>(
                  *second.ui().PopupObject(POP_UP::setting), "buMusic/Caption")
                  ->text(),
              "MUSIC OFF");
}

}  // namespace
}  // namespace game

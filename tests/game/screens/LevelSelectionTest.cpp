// The level map: pages of fifteen nodes with their stars and locks, the page it opens on,
// paging by arrows, drag and wheel, the difficulty popup with what the stars have opened and
// its preview, the side buttons, the keys, and when the day's check-in is offered.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/catalogue/LevelData.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/SaveFile.h"
#include "game/screens/levelselection/DifficultyPopup.h"
#include "game/screens/levelselection/LevelMapScreen.h"
#include "game/screens/levelselection/LevelNode.h"
#include "game/screens/popups/NoticePopup.h"
#include "tests/game/screens/MetaScreensFixture.h"
#include "tests/support/StandInTutor.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using SOUND = vocab::SoundPlayer::SOUND;
using DIFFICUFT = Kinds::DIFFICUFT;
using Face = std::shared_ptr<const engine::Sprite>;

// A fresh fixture, and so a fresh game, is built for each test. The helpers look their widgets up
// by name at every call and keep nothing between calls, so after a page turn they read the page
// now on screen.
struct LevelMap : ::testing::Test {
    MetaScreens game;

    // Opens the map for a player who has won these stars, level by level.
    void OpenFor(std::vector<int> stars) {
        // The record has to be in place before the map opens, since the opening page, the marked
        // node and the locks all follow from it. Entry 0 is level 1, so {1, 3, 2} means three
        // levels won and level 4 next.
        game.Seed(std::move(stars));
        game.Open(SCENE::LevelSelection);
    }
    // Node `k` of the page shown, from 1 in level order.
    [[nodiscard]] LevelNode& Node(int k) {
        // Nodes are counted from 1 but children from 0, and the child order is taken as the level
        // order. A `k` of 0 would wrap to the largest size_t, so callers stay within 1 to 15.
        engine::Transform* child = game.ObjectOnScreen("GROUP_LEVEL_BUTTONS")
                                       ->transform()
                                       .GetChild(static_cast<std::size_t>(k - 1));
        return *child->gameObject().GetComponent<LevelNode>();
    }
    // Faces are compared as shared pointers, not by their pixels: a match with Art() means that
    // the node holds the very sprite object that Resources::Load returns for that name.
    [[nodiscard]] Face FaceOf(int k) {
        return Node(k).gameObject().GetComponent<engine::Image>()->sprite();
    }
    [[nodiscard]] engine::Text& Number(int k) {
        return *testing_support::WidgetFinder::Find<engine::Text>(Node(k).gameObject(), "txtLevel");
    }
    // The node faces as the map's art has them.
    [[nodiscard]] static Face Art(const char* name) {
        return engine::Resources::Load<engine::Sprite>(name);
    }
    [[nodiscard]] std::string Page() { return game.TextOnScreen("txtCountMap"); }
    // The node the ray marks, from 1; 0 when it marks none on this page.
    [[nodiscard]] int Marked() {
        // The ray is matched to a node by exact equality of x and y, with no tolerance, so it must
        // stand on the node's own coordinates. Only its place is read, not whether it is visible.
        engine::Vec3 ray = game.ObjectOnScreen("tranRay")->transform().localPosition();
        for (int k = 1; k <= LevelMapScreen::kLevelsPerPage; ++k) {
            engine::Vec3 at = Node(k).transform().localPosition();
            if (at.x == ray.x && at.y == ray.y) return k;
        }
        return 0;
    }
    [[nodiscard]] engine::GameObject& Difficulties() {
        return *game.ObjectOnScreen(DifficultyPopup::kName);
    }
    [[nodiscard]] bool DifficultiesShow() { return game.Shows(&Difficulties()); }
    template <class T>
    [[nodiscard]] T& OnDifficulties(std::string_view name) {
        // The result is dereferenced at once, so `name` must belong to a widget inside the popup
        // that carries a T.
        return *testing_support::WidgetFinder::Find<T>(Difficulties(), name);
    }
    // Runs a tenth of a second of game time after a page turn, so that the page is read once the
    // input has been handled.
    void Settle() { game.world.StepSeconds(0.1); }
};

TEST_F(LevelMap, ANewPlayerSeesPageOneWithOnlyLevelOneOpenAndMarked) {
    OpenFor({});
    EXPECT_EQ(Page(), "1/3");
    EXPECT_EQ(FaceOf(1), Art("ui/level_node"));
    EXPECT_TRUE(Node(1).IsOpen());
    // Locked nodes still carry their level number, dimmed to a half-transparent grey; only the
    // face and the colour set them apart from an open one.
    for (int k = 2; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FaceOf(k), Art("ui/level_node_locked"));
        EXPECT_FALSE(Node(k).IsOpen());
        EXPECT_EQ(Number(k).text(), std::to_string(k));
        EXPECT_EQ(Number(k).color(), (engine::Color{0.75f, 0.75f, 0.75f, 0.75f}));
    }
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(game.TextOnScreen("txtTotalStar"), "0");
}

TEST_F(LevelMap, WonLevelsShowTheirStarsAndOpenTheNextOne) {
    OpenFor({1, 3, 2});
    EXPECT_EQ(FaceOf(1), Art("ui/level_node_star1"));
    EXPECT_EQ(FaceOf(2), Art("ui/level_node_star3"));
    EXPECT_EQ(FaceOf(3), Art("ui/level_node_star2"));
    // Three wins make level 4 the next one: open, without stars, and marked by the ray. Level 5
    // stays locked, and the total is 1 + 3 + 2 = 6.
    EXPECT_EQ(FaceOf(4), Art("ui/level_node"));
    EXPECT_EQ(FaceOf(5), Art("ui/level_node_locked"));
    EXPECT_EQ(Marked(), 4);
    EXPECT_EQ(game.TextOnScreen("txtTotalStar"), "6");
}

TEST_F(LevelMap, ItOpensOnThePageOfTheNextLevelAndOnTheLastOnceAllAreWon) {
    struct Case {
        int won;
        const char* page;
        int marked;  // the next level's node on that page, 0 for none
    };
    // The next level is `won` + 1, at fifteen to a page. 14 wins give level 15, the last node of
    // page 1; 15 wins give level 16, the first node of page 2. After 45 wins there is no level 46,
    // so the map stays on page 3 and marks nothing.
    for (Case c : {Case{0, "1/3", 1}, Case{14, "1/3", 15}, Case{15, "2/3", 1}, Case{44, "3/3", 15},
                   Case{45, "3/3", 0}}) {
        SCOPED_TRACE(c.won);
        OpenFor(std::vector<int>(static_cast<std::size_t>(c.won), 1));
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_TRUE(Node(1).IsOpen());
    }
}

TEST_F(LevelMap, PagesTurnRoundByArrowsByADragAndByTheWheel) {
    OpenFor({});
    struct Step {
        const char* how;
        const char* page;
        SOUND sound;
    };
    // The order matters, as each step starts from the page the one before it left. Back from page
    // 1 wraps to 3 and next from 3 wraps to 1; the drags and wheel turns then go to page 2 and
    // return.
    const Step steps[] = {
        {"back", "3/3", SOUND::ui_click_back},       {"next", "1/3", SOUND::ui_click_next},
        {"drag left", "2/3", SOUND::ui_click_next},  {"drag right", "1/3", SOUND::ui_click_back},
        {"wheel down", "2/3", SOUND::ui_click_next}, {"wheel up", "1/3", SOUND::ui_click_back},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        const std::string how = step.how;
        if (how == "back") {
            ASSERT_TRUE(game.Press("buMapBack"));
        }
        if (how == "next") {
            ASSERT_TRUE(game.Press("buMapNext"));
        }
        // A drag that starts on a node turns the page and does not open the node.
        if (how == "drag left") game.Drag({-420, 250}, {-700, 250});
        if (how == "drag right") game.Drag({-420, 250}, {-100, 250});
        if (how == "wheel down") game.Wheel(-1.0f);
        if (how == "wheel up") game.Wheel(1.0f);
        Settle();
        EXPECT_EQ(Page(), step.page);
        // Heard() also empties the list it returns, which is why each pass can expect exactly one
        // sound.
        EXPECT_EQ(game.Heard(), std::vector<SOUND>{step.sound});
        EXPECT_FALSE(DifficultiesShow());
    }
    // A drag too short to turn the page turns nothing, and presses nothing either.
    game.Drag({-420, 250}, {-500, 250});
    Settle();
    EXPECT_EQ(Page(), "1/3");
    EXPECT_TRUE(game.Heard().empty());
    EXPECT_FALSE(DifficultiesShow());
}

TEST_F(LevelMap, ALastPageThatIsNotFullShowsBlanksThatDoNothing) {
    // Set before the map opens, so that its pages are laid out for 40 levels: two full pages and
    // ten levels on the third. With 30 won, level 31 is next and page 3 comes up first.
    game.gameCatalogue().TOTAL_LEVEL_IN_GAME = 40;
    OpenFor(std::vector<int>(30, 1));
    EXPECT_EQ(Page(), "3/3");
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Number(k).text(), k <= 10 ? std::to_string(30 + k) : "");
        EXPECT_EQ(Node(k).IsBlank(), k > 10);
        // The road leads to the last level and no further.
        if (k > 1) {
            // With 40 levels path/leg10 still shows and path/leg11 does not. The first node is
            // left out of the check.
            EXPECT_EQ(game.Shows(game.ObjectOnScreen("path/leg" + std::to_string(k))), k <= 10);
        }
    }
    // The suffix picks the thirteenth button of that name, here a blank. Press() returning true
    // means only that the button was there to press; that nothing came of it is what the next
    // lines check.
    ASSERT_TRUE(game.Press("buButtonLevel#13"));
    EXPECT_TRUE(game.Heard().empty());
    EXPECT_FALSE(DifficultiesShow());
    EXPECT_EQ(game.player().iCurrentLevel, 0);
}

TEST_F(LevelMap, ALockedLevelAnswersCannotAndChangesNothing) {
    OpenFor({1});
    ASSERT_TRUE(game.Press("buButtonLevel#3"));
    EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_cannot});
    EXPECT_TRUE(game.world.log().Contains("LOCKED!"));
    EXPECT_FALSE(DifficultiesShow());
    EXPECT_FALSE(game.ui().AnyShowing());
    // iCurrentLevel counts from 0, so accepting the press on level 3 would have left 2 here.
    EXPECT_EQ(game.player().iCurrentLevel, 0);
}

TEST_F(LevelMap, TheDifficultyPopupOffersWhatTheLevelsStarsHaveOpened) {
    struct Case {
        int stars;  // of level 1; -1: never won
        DIFFICUFT preselected;
        bool normalOpen;
        bool nightmareOpen;
    };
    // One star opens normal, two open nightmare, and a third opens nothing more. The popup
    // preselects the hardest difficulty that is open, which for a level never won is easy.
    for (Case c :
         {Case{-1, DIFFICUFT::easy, false, false}, Case{1, DIFFICUFT::normal, true, false},
          Case{2, DIFFICUFT::nightmare, true, true}, Case{3, DIFFICUFT::nightmare, true, true}}) {
        SCOPED_TRACE(c.stars);
        OpenFor(c.stars < 0 ? std::vector<int>{} : std::vector<int>{c.stars});
        ASSERT_TRUE(game.Press("buButtonLevel#1"));
        ASSERT_TRUE(DifficultiesShow());
        EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_click_next});
        EXPECT_EQ(OnDifficulties<engine::Text>("txtLevel").text(), "LEVEL 1");
        EXPECT_EQ(game.player().CURRENT_DIFFICULTY, c.preselected);
        // A level never won shows the same picture as zero stars, so -1 is raised to 0 before the
        // sprite name is built.
        const std::string stars = "ui/stars_" + std::to_string(std::max(c.stars, 0));
        EXPECT_EQ(OnDifficulties<engine::Image>("imaStarOfLevel").sprite(), Art(stars.c_str()));
        EXPECT_EQ(OnDifficulties<engine::Image>("buNormal").sprite(),
                  Art(c.normalOpen ? "ui/difficulty_normal" : "ui/difficulty_normal_lock"));
        EXPECT_EQ(
            OnDifficulties<engine::Image>("buNightmare").sprite(),
            Art(c.nightmareOpen ? "ui/difficulty_nightmare" : "ui/difficulty_nightmare_lock"));

        struct Choice {
            const char* button;
            DIFFICUFT difficulty;
            bool open;
        };
        // Tried from hardest to easiest, so a refused choice comes while the preselected one still
        // stands and can be seen to survive. With one star, nightmare is refused and normal kept,
        // then normal and easy are taken in turn.
        for (Choice choice : {Choice{"buNightmare", DIFFICUFT::nightmare, c.nightmareOpen},
                              Choice{"buNormal", DIFFICUFT::normal, c.normalOpen},
                              Choice{"buEasy", DIFFICUFT::easy, true}}) {
            SCOPED_TRACE(choice.button);
            const DIFFICUFT before = game.player().CURRENT_DIFFICULTY;
            ASSERT_TRUE(game.Press(choice.button));
            if (choice.open) {
                EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_click_next});
                EXPECT_EQ(game.player().CURRENT_DIFFICULTY, choice.difficulty);
                // The marker must sit at exactly the chosen button's height; its x is not checked.
                EXPECT_EQ(
                    OnDifficulties<engine::Image>("m_tranOfButtonChoose")
                        .transform()
                        .localPosition()
                        .y,
                    game.OnScreen<engine::Button>(choice.button)->transform().localPosition().y);
                continue;
            }
            EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_cannot});
            EXPECT_EQ(game.player().CURRENT_DIFFICULTY, before);
            ASSERT_TRUE(game.ui().IsShowing(POP_UP::note));
            EXPECT_EQ(game.TextOnPopup(POP_UP::note, "txtContent"),
                      NoticePopup::TextOf(NoticePopup::NOTE::no_enought_star));
            // The check above compares the popup with the function that supplies its text and
            // would follow a change of wording; this one pins the words themselves.
            EXPECT_EQ(game.TextOnPopup(POP_UP::note, "txtContent"), "你没有足够的星星来解锁它!");
            ASSERT_TRUE(game.Press("buDone"));  // only closes it
            EXPECT_FALSE(game.ui().AnyShowing());
            // Drops the sounds made while closing the notice, so the next choice is heard alone.
            game.Heard();
        }
        ASSERT_TRUE(game.Press("buClose"));
        EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_click_back});
        EXPECT_FALSE(DifficultiesShow());
    }
}

TEST_F(LevelMap, ChoosingALevelAndADifficultyStoresBothAndStartsForTheArmory) {
    OpenFor({3, 1});
    ASSERT_TRUE(game.Press("buButtonLevel#2"));
    // Level 2 has one star, so normal is preselected. Picking easy makes sure the stored
    // difficulty comes from the press and not from the popup's opening.
    ASSERT_TRUE(game.Press("buEasy"));
    ASSERT_TRUE(game.Press("buStart"));
    EXPECT_EQ(game.player().iCurrentLevel, 1);
    EXPECT_EQ(game.player().CURRENT_DIFFICULTY, DIFFICUFT::easy);
    EXPECT_TRUE(game.world.log().Contains("START"));
    std::vector<SOUND> heard = game.Heard();
    ASSERT_FALSE(heard.empty());
    // The list also holds the sounds of the earlier presses, so only the last one is compared.
    EXPECT_EQ(heard.back(), SOUND::sfx_gun_shotgun);
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Weapon");
}

TEST_F(LevelMap, TheChosenLevelAndDifficultyAreOnDiskAtTheFramesEnd) {
    OpenFor({3, 1});
    ASSERT_TRUE(game.Press("buButtonLevel#2"));
    // The press changes the record in memory and the file is written at the end of the frame, so
    // one step has to pass before it is read back.
    game.world.Step();
    std::optional<PlayerData> saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iCurrentLevel, 1) << "a player who quits now comes back to this level";
    // Counted after the level's own save, so the difference below belongs to the difficulty press
    // alone.
    const std::size_t saves = game.saves();
    ASSERT_TRUE(game.Press("buEasy"));
    game.world.Step();
    saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CURRENT_DIFFICULTY, DIFFICUFT::easy) << "and finds the difficulty picked";
    EXPECT_EQ(game.saves(), saves + 1) << "one save for the press";
}

TEST_F(LevelMap, ThePreviewShowsTheLevelsBattlefieldOrTheDefaultOneWithoutARecord) {
    // More levels on the map than the designers have made records for.
    game.gameCatalogue().TOTAL_LEVEL_IN_GAME = 50;
    OpenFor(std::vector<int>(45, 1));
    auto preview = [this] {
        return std::pair{OnDifficulties<engine::Image>("sprBackgroundLevel").sprite(),
                         OnDifficulties<engine::Image>("sprFrameBackground").sprite()};
    };
    // A level record holds the names of its two sprites, so the record is loaded first and the
    // sprites through it.
    auto expected = [](const char* record) {
        auto level = engine::Resources::Load<LevelData>(record);
        return std::pair<Face, Face>{
            engine::Resources::Load<engine::Sprite>(level->sprBackground),
            engine::Resources::Load<engine::Sprite>(level->sprBackgroundFrame)};
    };
    ASSERT_TRUE(game.Press("buButtonLevel#1"));  // level 46
    EXPECT_EQ(OnDifficulties<engine::Text>("txtLevel").text(), "LEVEL 46");
    EXPECT_EQ(preview(), expected("Levels/Configs/Level_default"));
    // Two sprites that both failed to load would compare equal, so the check above proves
    // something only if this one holds too.
    EXPECT_NE(preview().first, nullptr);
    ASSERT_TRUE(game.Press("buClose"));
    // 50 levels make four pages, and with 45 won the map opens on the fourth, where level 46 is
    // node 1. One page back, node 15 is level 3 x 15 = 45.
    ASSERT_TRUE(game.Press("buMapBack"));
    Settle();
    ASSERT_TRUE(game.Press("buButtonLevel#15"));  // level 45 has its own
    EXPECT_EQ(preview(), expected("Levels/Configs/Level_45"));
}

TEST_F(LevelMap, TheSideButtonsOpenTheirPopupsTheUpgradeScreenAndTheMail) {
    OpenFor({});
    struct Case {
        const char* button;
        POP_UP popup;
    };
    for (Case c : {Case{"buShop", POP_UP::shop}, Case{"buVideoReward", POP_UP::video_reward},
                   Case{"buSetting", POP_UP::setting}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(game.Press(c.button));
        EXPECT_EQ(game.ui().ShowingPopups(), std::vector<POP_UP>{c.popup});
        EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_click_next});
        game.PressKey(engine::Key::Escape);
        EXPECT_FALSE(game.ui().AnyShowing());
        game.Heard();
    }
    ASSERT_TRUE(game.Press("buBugReport"));
    ASSERT_EQ(game.world.openedUrls().size(), 1u);
    EXPECT_TRUE(game.world.openedUrls()[0].starts_with("mailto:"));
    // Comes last because it leaves the map, and the other buttons with it.
    ASSERT_TRUE(game.Press("buUpgrade"));
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Upgrade");
}

TEST_F(LevelMap, EnterOpensTheNextLevelAndStartsItEscClosesThePopupThenGoesToTheMenu) {
    OpenFor({1, 1});
    game.PressKey(engine::Key::Return);
    ASSERT_TRUE(DifficultiesShow());
    // Two levels are won, so Enter picks level 3, stored as 2.
    EXPECT_EQ(game.player().iCurrentLevel, 2);
    game.PressKey(engine::Key::Escape);
    EXPECT_FALSE(DifficultiesShow());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");
    // The first Enter opens the popup again and the second starts the level from it.
    game.PressKey(engine::Key::Return);
    game.PressKey(engine::Key::Return);
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Weapon");

    game.Open(SCENE::LevelSelection);
    // With no popup open, the same key that closed one above now leaves the map for the menu.
    game.PressKey(engine::Key::Escape);
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(LevelMap, WhileTheTutorialRefusesAPressNothingOnTheMapOrItsPopupsActs) {
    struct Case {
        const char* what;
        std::vector<const char*> before;  // pressed while the tutorial allows it
        const char* refused;
    };
    const Case cases[] = {
        {"a node", {}, "buButtonLevel#1"},
        {"a page arrow", {}, "buMapNext"},
        {"a side button", {}, "buSetting"},
        {"a difficulty", {"buButtonLevel#1"}, "buEasy"},
        {"the start", {"buButtonLevel#1"}, "buStart"},
        {"the popup's close", {"buButtonLevel#1"}, "buClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the map anew, so a popup left showing by the case before does not carry
        // over.
        OpenFor({1});
        auto& tutor = testing_support::StandInTutor::Answer(game.services().tutorialGate());
        for (const char* button : c.before)
            ASSERT_TRUE(game.Press(button));
        const bool popup = DifficultiesShow();
        // Level 1 has one star, so the popup would preselect normal, and one case presses easy.
        // Nightmare is neither, so a write to the difficulty by either route would show.
        game.player().CURRENT_DIFFICULTY = DIFFICUFT::nightmare;
        tutor.allows = false;
        game.Heard();
        ASSERT_TRUE(game.Press(c.refused));
        // The drag and the wheel both turn forward, which would take page 1 to 3 if they were
        // obeyed, so they cannot cancel out and hide a turn.
        game.Drag({-420, 250}, {-700, 250});
        game.Wheel(-1.0f);
        Settle();
        EXPECT_TRUE(game.Heard().empty());
        EXPECT_EQ(Page(), "1/3");
        EXPECT_EQ(DifficultiesShow(), popup);
        EXPECT_FALSE(game.ui().AnyShowing());
        EXPECT_EQ(game.player().CURRENT_DIFFICULTY, DIFFICUFT::nightmare);
        // Covers the start button: a scene change that had begun would be under way here even
        // though the map is still the active scene.
        EXPECT_FALSE(game.scenes().IsChanging());
    }
}

}  // namespace
}  // namespace game

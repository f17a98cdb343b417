// The way through the game's screens with the real scenes, by finger and by keyboard: menu,
// level map, armory, a real battle won or lost, its end, and back; the start-up as the program
// makes it.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "game/battle/BattleState.h"
#include "game/content/DesignerData.h"
#include "game/content/GameSetup.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/SaveFile.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/levelselection/LevelMapScreen.h"
#include "game/screens/menu/MenuScreen.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;

// The real screens and the real battle; the test shoots in the player's place.
struct ScreenFlow : ::testing::Test {
    ScreensFixture game;

    void SetUp() override {
        DesignerData::Register(GameFixture::Data());
        content::GameplayScene::Register(game.services(), *GameFixture::Data());
        ScreenScenes::Register(game.services());
        game.Start();
        game.GoTo(SCENE::Menu);
    }

    [[nodiscard]] engine::GameObject& Screen() { return game.keys().CurrentScreen()->gameObject(); }
    [[nodiscard]] std::string TextOnScreen(std::string_view name) {
        return testing_support::WidgetFinder::Find<engine::Text>(Screen(), name)->text();
    }
    void Settle() { game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds); }
    [[nodiscard]] std::string_view Scene() const { return engine::SceneManager::ActiveSceneName(); }
    // Blows up the start target, then every zombie as it comes, until the victory's gems show.
    void WinTheBattle() {
        ASSERT_EQ(Scene(), "Gameplay");
        const BattleState* battle = game.services().battle();
        ASSERT_NE(battle, nullptr);
        ASSERT_TRUE(battle->startTarget());
        Shoot(*battle->startTarget());
        std::vector<ZombieSight> zombies;
        for (int tick = 0; tick < 3000 && !game.ui().IsShowing(POP_UP::reward); ++tick) {
            game.world.StepSeconds(0.1);
            zombies.clear();
            if ((battle = game.services().battle())) battle->ListZombies(zombies);
            for (const ZombieSight& zombie : zombies)
                Shoot(zombie.centre);
        }
        ASSERT_TRUE(game.ui().IsShowing(POP_UP::reward));
    }
    // The zombies take the whole line: the battle is lost.
    static void LoseTheBattle() { EventHub::PostZombieAttack(1.0e9f); }
    static void Shoot(engine::Vec2 at) {
        EventHub::PostBulletCompleted(Kinds::WEAPON::colt_python, at, 0.1f, 100000);
    }
};

TEST_F(ScreenFlow, ANewPlayerClaimsTheDayWinsLevelOneOnEasyAndSpendsTheStar) {
    EXPECT_EQ(Screen().name(), MenuScreen::kName);
    EXPECT_FALSE(game.Press("buPlay"));  // still loading
    game.world.StepSeconds(5.0);
    ASSERT_TRUE(game.Press("buPlay"));
    Settle();
    ASSERT_EQ(Scene(), "LevelSelection");
    EXPECT_EQ(Screen().name(), "MainCode_LevelSelection");
    const int gems = game.player().iGem;

    // The day's check-in, paid through the reward popup.
    ASSERT_TRUE(game.ui().IsShowing(POP_UP::check_in));
    ASSERT_TRUE(game.Press("buGetReward"));
    ASSERT_TRUE(game.Press("buReceive"));
    const int dayOne =
        gems + game.gameCatalogue().GetReward(Kinds::REWARD::check_in_d1_gem)->iValue;
    EXPECT_EQ(game.player().iGem, dayOne);

    // Level 1 on easy, the only way open.
    ASSERT_TRUE(game.Press("buButtonLevel"));
    EXPECT_EQ(game.player().CURRENT_DIFFICULTY, Kinds::DIFFICUFT::easy);
    ASSERT_TRUE(game.Press("buStart"));
    Settle();
    ASSERT_EQ(Scene(), "Weapon");
    ASSERT_TRUE(game.Press("buStart"));
    Settle();
    WinTheBattle();
    ASSERT_TRUE(game.Press("buReceive"));
    ASSERT_TRUE(game.Press("buContinue"));
    Settle();
    EXPECT_EQ(Scene(), "LevelSelection");
    EXPECT_FALSE(game.ui().AnyShowing());  // no second check-in on the same day

    auto saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LIST_STAR, std::vector<int>{1});
    EXPECT_EQ(saved->iGem, dayOne + 500);  // easy, a whole line
    EXPECT_EQ(game.player().iGem, dayOne + 500);
    EXPECT_EQ(saved->iCurrentDay, 0);

    // Its star on the map, the next level open, and the star spent on the upgrade screen.
    ASSERT_EQ(Screen().name(), LevelMapScreen::kName);
    auto faceOf = [&](std::size_t k) {
        return testing_support::WidgetFinder::FindObject(Screen(), "GROUP_LEVEL_BUTTONS")
            ->transform()
            .GetChild(k)
            ->gameObject()
            .GetComponent<engine::Image>()
            ->sprite();
    };
    EXPECT_EQ(faceOf(0), engine::Resources::Load<engine::Sprite>("ui/level_node_star1"));
    EXPECT_EQ(faceOf(1), engine::Resources::Load<engine::Sprite>("ui/level_node"));
    EXPECT_EQ(TextOnScreen("txtTotalStar"), "1");
    ASSERT_TRUE(game.Press("buUpgrade"));
    Settle();
    ASSERT_EQ(Scene(), "Upgrade");
    ASSERT_TRUE(game.Press("weapon_damage5/buThis"));
    ASSERT_TRUE(game.Press("buUpgrade"));
    EXPECT_EQ(TextOnScreen("txtStar_Yellow"), "1/1");
    ASSERT_TRUE(game.Press("buBack"));
    Settle();
    ASSERT_EQ(Scene(), "LevelSelection");
    saved = SaveFile::Read(game.savePath(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->GetUpgrade(Kinds::KIND_OF_UPGRADE::weapon_damage5)->bEquipped);
}

TEST_F(ScreenFlow, TheKeyboardAloneGoesThereAndBack) {
    game.world.StepSeconds(5.0);
    game.PressKey(engine::Key::Return);  // play
    Settle();
    ASSERT_EQ(Scene(), "LevelSelection");
    ASSERT_TRUE(game.ui().IsShowing(POP_UP::check_in));
    game.PressKey(engine::Key::Return);  // the day's reward
    ASSERT_TRUE(game.ui().IsShowing(POP_UP::reward));
    game.PressKey(engine::Key::Return);  // taken
    EXPECT_FALSE(game.ui().AnyShowing());
    game.PressKey(engine::Key::Return);  // the next level's difficulties
    game.PressKey(engine::Key::Return);  // start
    Settle();
    ASSERT_EQ(Scene(), "Weapon");
    game.PressKey(engine::Key::Escape);  // back to the map
    Settle();
    ASSERT_EQ(Scene(), "LevelSelection");
    game.PressKey(engine::Key::Return);
    game.PressKey(engine::Key::Return);
    Settle();
    game.PressKey(engine::Key::Return);  // into the battle
    Settle();
    WinTheBattle();
    game.PressKey(engine::Key::Return);  // the gems
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::reward));
    game.PressKey(engine::Key::Return);  // continue
    Settle();
    ASSERT_EQ(Scene(), "LevelSelection");
    EXPECT_EQ(game.player().LIST_STAR, std::vector<int>{1});
    game.PressKey(engine::Key::Escape);
    Settle();
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(ScreenFlow, TheUpgradeScreenAndEveryBackLeadHomeAndTheMapOpensItsPopups) {
    game.world.StepSeconds(5.0);
    ASSERT_TRUE(game.Press("buPlay"));
    Settle();
    game.PressKey(engine::Key::Escape);  // the day's check-in, put away
    EXPECT_FALSE(game.ui().AnyShowing());
    struct Case {
        const char* button;
        POP_UP popup;
    };
    for (Case c : {Case{"buSetting", POP_UP::setting}, Case{"buShop", POP_UP::shop},
                   Case{"buGem", POP_UP::shop}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(game.Press(c.button));
        EXPECT_TRUE(game.ui().IsShowing(c.popup));
        game.PressKey(engine::Key::Escape);
        EXPECT_FALSE(game.ui().AnyShowing());
    }
    ASSERT_TRUE(game.Press("buBugReport"));
    ASSERT_EQ(game.world.openedUrls().size(), 1u);
    EXPECT_TRUE(game.world.openedUrls()[0].starts_with("mailto:"));

    ASSERT_TRUE(game.Press("buUpgrade"));
    Settle();
    ASSERT_EQ(Scene(), "Upgrade");
    ASSERT_TRUE(game.Press("buBack"));
    Settle();
    ASSERT_EQ(Scene(), "LevelSelection");
    // The day put away was spent: the map does not offer it again.
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::check_in));
    game.PressKey(engine::Key::Escape);  // the map's way back
    Settle();
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(ScreenFlow, ALostBattleOffersTheSameLevelAgainOrTheMap) {
    game.world.StepSeconds(5.0);
    game.player().iCurrentLevel = 0;
    game.GoTo(SCENE::Gameplay);
    LoseTheBattle();
    game.world.StepSeconds(1.1);
    ASSERT_TRUE(game.Press("buReplay"));
    Settle();
    ASSERT_EQ(Scene(), "Gameplay");
    EXPECT_FALSE(game.ui().AnyShowing());
    LoseTheBattle();
    game.world.StepSeconds(1.1);
    ASSERT_TRUE(game.Press("buLevelSelection"));
    Settle();
    EXPECT_EQ(Scene(), "LevelSelection");
    EXPECT_TRUE(game.player().LIST_STAR.empty());
}

TEST_F(ScreenFlow, EscOnTheMenuAsksBeforeTheGameEndsWhereAGameMayEndItself) {
    auto& menu = *Screen().GetComponent<MenuScreen>();
    game.PressKey(engine::Key::Escape);
    if (!engine::App::CanQuit()) {
        // A page in a browser is closed by the player, never by the game.
        EXPECT_FALSE(menu.AsksToQuit());
        game.PressKey(engine::Key::Return);
        EXPECT_FALSE(game.world.engine().quitRequested());
        return;
    }
    EXPECT_TRUE(menu.AsksToQuit());
    // Both answers stand on the board, apart from each other.
    auto bounds = [&](const char* name) {
        return testing_support::WidgetFinder::Find<engine::UiElement>(
                   *testing_support::WidgetFinder::FindObject(Screen(), "objQuit"), name)
            ->screenBounds();
    };
    const engine::Rect board = bounds("board");
    const engine::Rect no = bounds("buQuitNo");
    const engine::Rect yes = bounds("buQuitYes");
    for (const engine::Rect& answer : {no, yes}) {
        EXPECT_GT(answer.x, board.x);
        EXPECT_LT(answer.right(), board.right());
        EXPECT_GT(answer.y, board.y);
        EXPECT_LT(answer.bottom(), board.bottom());
    }
    EXPECT_LT(no.right(), yes.x);
    game.PressKey(engine::Key::Escape);  // no
    EXPECT_FALSE(menu.AsksToQuit());
    EXPECT_FALSE(game.world.engine().quitRequested());
    game.PressKey(engine::Key::Escape);
    game.PressKey(engine::Key::Return);  // yes
    EXPECT_TRUE(game.world.engine().quitRequested());
}

TEST_F(ScreenFlow, TheMenusBarIsFullAfterItsTimeAndTheTitleShowsInThatFrame) {
    // A fresh menu, its bar empty at its first frame.
    game.scenes().ChangeTo(SCENE::Menu);
    while (game.scenes().IsChanging() || Scene() != "Menu")
        game.world.Step();
    auto* bar = testing_support::WidgetFinder::Find<engine::Image>(Screen(), "imaLoadingRender");
    engine::GameObject* logo = testing_support::WidgetFinder::FindObject(Screen(), "objLogoGame");
    engine::GameObject* loading =
        testing_support::WidgetFinder::FindObject(Screen(), "objLoadingPopup");
    const float before = bar->fillAmount() * MenuScreen::kLoadingSeconds;
    const int frames = static_cast<int>((MenuScreen::kLoadingSeconds - before) * 60.0 + 0.5);
    game.world.Step(frames - 1);
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_LT(bar->fillAmount(), 1.0f);
    game.world.Step();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_TRUE(logo->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
}

// The program's own start-up, without the parts a test would give by hand.
TEST(StartUp, TheProgramMakesEveryManagerAndOpensOnTheMenu) {
    testing_support::TestWorld world;
    ASSERT_EQ(LoadGameData(), std::nullopt);
    GameServices* services = RegisterGame();
    ASSERT_TRUE(services);
    EXPECT_NO_THROW(services->Seal());
    ASSERT_TRUE(world.engine().LoadSceneNow(BootScene()));
    world.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    // Every screen of the game is there to go to.
    for (SCENE scene : {SCENE::Menu, SCENE::LevelSelection, SCENE::Weapon, SCENE::Upgrade})
        EXPECT_TRUE(engine::SceneManager::Has(SceneName(scene))) << SceneName(scene);
}

}  // namespace
}  // namespace game

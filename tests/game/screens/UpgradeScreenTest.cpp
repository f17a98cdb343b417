// The upgrade screen: stars are a budget that switched-on upgrades hold and give back, the
// refusals with their sound and notice, the board and buttons showing each switch, the
// selection the screen opens on, and the progress saved at each switch and when it is left.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/SaveFile.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/upgrade/UpgradeButton.h"
#include "game/screens/upgrade/UpgradeScreen.h"
#include "tests/game/screens/MetaScreensFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using SOUND = vocab::SoundPlayer::SOUND;
using KIND = Kinds::KIND_OF_UPGRADE;

// Each test gets a fresh game from MetaScreens. The helpers read the widgets on the screen and the
// live upgrade records separately, so a test can check that the two agree.
struct UpgradeScreenTest : ::testing::Test {
    MetaScreens game;

    // Opens the screen for a player with `stars` in all (won on four levels).
    void OpenWith(int stars) {
        std::vector<int> won;
        // Splits the stars into levels of at most three: 4 becomes {3, 1}, and 0 leaves the list
        // empty, a player who has won nothing.
        for (; stars > 0; stars -= 3)
            won.push_back(std::min(stars, 3));
        game.Seed(won);
        game.Open(SCENE::Upgrade);
    }
    // Selects an upgrade's button, then presses a board button.
    void Switch(KIND upgrade, const char* board) {
        // An ASSERT in a helper leaves only the helper. If the button is not found, the board is
        // not pressed, and the calling test goes on with its failure recorded.
        ASSERT_TRUE(game.Press(std::string(EnumName(upgrade)) + "/buThis"));
        ASSERT_TRUE(game.Press(board));
    }
    // The text reads "held/total": the stars that switched-on upgrades hold, then all the stars
    // won.
    [[nodiscard]] std::string Counter() { return game.TextOnScreen("txtStar_Yellow"); }
    [[nodiscard]] bool On(KIND upgrade) { return game.upgrades().GetUpgrade(upgrade)->IsOn(); }
    [[nodiscard]] engine::Color TintOf(const char* button) {
        return game.OnScreen<engine::Image>(std::string("m_BoardInfo/") + button)->color();
    }
    // Sprites are compared as shared pointers, here and in Art, so a match means the same loaded
    // object. The checks rest on Resources::Load giving one object for one name.
    [[nodiscard]] std::shared_ptr<const engine::Sprite> FaceOf(KIND upgrade) {
        return game.OnScreen<engine::Image>(std::string(EnumName(upgrade)) + "/buThis")->sprite();
    }
    [[nodiscard]] static std::shared_ptr<const engine::Sprite> Art(const std::string& name) {
        return engine::Resources::Load<engine::Sprite>(name);
    }
    // Reads the file afresh at each call, so it shows what was written and not what the running
    // game holds. It is empty when the file can't be read.
    [[nodiscard]] std::optional<PlayerData> Saved() {
        return SaveFile::Read(game.savePath(), nullptr);
    }
};

// With 4 stars the counter goes 0, 2, 4, stays at 4 for the refusal, falls back to 2 when the
// grenade upgrade is reset, and ends at 3. The star just given back is what lets home_defense15
// through on its second try.
TEST_F(UpgradeScreenTest, StarsAreABudgetThatSwitchedOnUpgradesHoldAndGiveBack) {
    OpenWith(4);
    EXPECT_EQ(Counter(), "0/4");
    const UpgradeData& grenade = *game.upgrades().GetUpgrade(KIND::grenade_damage25);
    // The counters in the table are worked out from this price, so a change in the catalogue stops
    // the test here instead of failing at each step.
    ASSERT_EQ(grenade.iStar, 2);
    struct Step {
        KIND upgrade;
        const char* board;
        const char* counter;
        std::vector<SOUND> heard;  // the selection's click, then the switch's answer
        bool refusedWithNotice = false;
    };
    const Step steps[] = {
        {KIND::freeze_range25, "buUpgrade", "2/4", {SOUND::ui_click_next, SOUND::ui_click_next}},
        {KIND::grenade_damage25, "buUpgrade", "4/4", {SOUND::ui_click_next, SOUND::ui_click_next}},
        // One star is wanted and none is free.
        {KIND::home_defense15, "buUpgrade", "4/4", {SOUND::ui_click_next, SOUND::ui_cannot}, true},
        {KIND::grenade_damage25, "buReset", "2/4", {SOUND::ui_click_next, SOUND::ui_click_next}},
        {KIND::home_defense15, "buUpgrade", "3/4", {SOUND::ui_click_next, SOUND::ui_click_next}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(EnumName(step.upgrade)) + " " + step.board);
        // Drops the sounds of opening the screen and of earlier steps, so that the exact
        // comparison below sees this step's two sounds only.
        game.Heard();
        Switch(step.upgrade, step.board);
        EXPECT_EQ(Counter(), step.counter);
        EXPECT_EQ(game.Heard(), step.heard);
        // Checked at each step, so an accepted switch also has to leave no notice up.
        EXPECT_EQ(game.ui().IsShowing(POP_UP::note), step.refusedWithNotice);
        if (step.refusedWithNotice) {
            EXPECT_EQ(game.TextOnPopup(POP_UP::note, "txtContent"), "你没有足够的星星来升级!");
            // Closes the notice; left open, it would fail the next step, which expects none.
            ASSERT_TRUE(game.Press("buBack"));
        }
        // Each switch is saved at once.
        auto saved = Saved();
        ASSERT_TRUE(saved);
        // Compares the file with the live record instead of a fixed value, which covers the
        // refused step too: there both have to say off.
        EXPECT_EQ(saved->GetUpgrade(step.upgrade)->bEquipped, On(step.upgrade));
    }
    EXPECT_TRUE(On(KIND::freeze_range25));
    EXPECT_FALSE(On(KIND::grenade_damage25));
    EXPECT_TRUE(On(KIND::home_defense15));
    EXPECT_EQ(game.upgrades().GetTotalStarEquipped(), 3);
}

// Follows one upgrade through off, on and off again. The board's icon and the button's face have
// to change together, and of the two board buttons only the one that can act is white.
TEST_F(UpgradeScreenTest, TheButtonsAndTheBoardShowEachSwitch) {
    OpenWith(3);
    const UpgradeData& record = *game.upgrades().GetUpgrade(KIND::weapon_damage5);
    // A lambda, so that the icon is looked up again after each press.
    auto icon = [this] { return game.OnScreen<engine::Image>("m_BoardInfo/imaIcon")->sprite(); };
    ASSERT_TRUE(game.Press("weapon_damage5/buThis"));
    EXPECT_EQ(game.TextOnScreen("m_BoardInfo/txtName"), record.strName);
    EXPECT_EQ(game.TextOnScreen("m_BoardInfo/txtContent"), record.strContent);
    EXPECT_EQ(game.TextOnScreen("m_BoardInfo/txtValueStar"), std::to_string(record.iStar));
    EXPECT_EQ(game.TextOnScreen("weapon_damage5/txtValue"), std::to_string(record.iStar));
    EXPECT_EQ(icon(), Art(record.sprIcon_gray));
    EXPECT_EQ(FaceOf(KIND::weapon_damage5), Art(record.sprIcon_gray));
    EXPECT_EQ(TintOf("buUpgrade"), engine::Color::White());
    EXPECT_EQ(TintOf("buReset"), UpgradeInfoBoard::kGrey);

    ASSERT_TRUE(game.Press("buUpgrade"));
    EXPECT_EQ(icon(), Art(record.sprIcon));
    EXPECT_EQ(FaceOf(KIND::weapon_damage5), Art(record.sprIcon));
    EXPECT_EQ(TintOf("buUpgrade"), UpgradeInfoBoard::kGrey);
    EXPECT_EQ(TintOf("buReset"), engine::Color::White());

    // What is already so is refused with a sound alone.
    game.Heard();
    ASSERT_TRUE(game.Press("buUpgrade"));
    EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_cannot});
    // The upgrade is on, so the first reset acts and clicks; the second finds it off and is
    // refused.
    ASSERT_TRUE(game.Press("buReset"));
    ASSERT_TRUE(game.Press("buReset"));
    EXPECT_EQ(game.Heard(), (std::vector<SOUND>{SOUND::ui_click_next, SOUND::ui_cannot}));
    // The notice belongs to a lack of stars; a switch that is already in the wanted state raises
    // no popup.
    EXPECT_FALSE(game.ui().AnyShowing());
    EXPECT_EQ(FaceOf(KIND::weapon_damage5), Art(record.sprIcon_gray));
}

// Changes scene by hand instead of through OpenWith, so that the frames before the first selection
// can be looked at.
TEST_F(UpgradeScreenTest, ItOpensOnTheAllZombiesSlowdownATenthOfASecondLater) {
    game.scenes().ChangeTo(SCENE::Upgrade);
    while (engine::SceneManager::ActiveSceneName() != "Upgrade")
        game.world.Step();
    game.world.Step();  // the screen's first run
    EXPECT_EQ(game.TextOnScreen("m_BoardInfo/txtName"), "");
    game.world.StepSeconds(0.1);
    EXPECT_EQ(game.TextOnScreen("m_BoardInfo/txtName"),
              game.upgrades().GetUpgrade(KIND::zombie_all_speed10)->strName);
    auto* slot = game.OnScreen<UpgradeButton>("zombie_all_speed10");
    ASSERT_NE(slot, nullptr);
    // The yellow marker has to stand on the selected slot. The positions are local ones, so this
    // holds while both are placed in the same coordinates.
    EXPECT_EQ(game.ObjectOnScreen("tranOfYellowCirle")->transform().localPosition(),
              slot->transform().localPosition());
}

TEST_F(UpgradeScreenTest, LeavingSavesTheProgressAndGoesBackToTheMap) {
    OpenWith(4);
    Switch(KIND::freeze_range25, "buUpgrade");
    // The switch above has already saved the old gem count, so finding 321 in the file proves a
    // later save.
    game.player().iGem = 321;  // changed since the last switch
    game.Heard();
    ASSERT_TRUE(game.Press("buBack"));
    EXPECT_EQ(game.Heard(), std::vector<SOUND>{SOUND::ui_click_next});
    // Lets the change of scene run to its end before the active scene is asked for.
    game.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->iGem, 321);
    EXPECT_TRUE(saved->GetUpgrade(KIND::freeze_range25)->bEquipped);
}

TEST_F(UpgradeScreenTest, InDebugModeUpgradesNeedNoStars) {
    // Set before the screen opens, so that the whole visit runs in debug mode.
    game.gameCatalogue().eMode = GameCatalogue::MODE::Debug;
    OpenWith(0);
    Switch(KIND::weapon_damage_10, "buUpgrade");
    EXPECT_TRUE(On(KIND::weapon_damage_10));
    // The upgrade still holds its 5 stars, so the counter may pass the total of 0.
    EXPECT_EQ(Counter(), "5/0");
}

}  // namespace
}  // namespace game

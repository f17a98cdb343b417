// The end of a real battle as the screens take it: every zombie of level 1 shot down, the
// victory popup after the last one, the stars and gems of its difficulty recorded, paid and
// saved (which stars stay and what a share of the line is worth are the player record's and
// the reward record's own tables); a late double-gem report after the battle pays nothing
// twice.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/battle/player/Soldier.h"
#include "game/foundation/EventHub.h"
#include "game/progress/SaveFile.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/popups/RewardPopup.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/screens/ScreensFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using GAME_STATUS = BattleRules::GAME_STATUS;
using E = Kinds;

// A battle of level 1 with the screens' own links and the real scenes around it.
struct Battle : BattleFixture {
    explicit Battle(E::DIFFICUFT difficulty) : BattleFixture(1, difficulty) {
        ScreenScenes::Register(services());
    }

    // Shoots every zombie as it comes until the battle is won; false when it is not.
    bool WinByShooting() {
        ShootStartTarget();
        for (int tick = 0; tick < 2000; ++tick) {
            world.StepSeconds(0.1);
            if (rules().status() == GAME_STATUS::victory ||
                services().popups().IsShowing(POP_UP::victory)) {
                return true;
            }
            for (Zombie* zombie : Alive())
                Shot(zombie->CenterPosition(), 100000, 0.1f);
        }
        return false;
    }
    // The zombies take all but `share` of the soldier's line.
    void LeaveOfTheLine(float share) {
        const float total = context().soldier().line().hpMax();
        EventHub::PostZombieAttack(total * (1.0f - share));
    }
};

TEST(BattleEnd, AVictoryOnEachDifficultyRecordsItsStarsAndPaysItsGemsByTheLineLeft) {
    struct Case {
        E::DIFFICUFT difficulty;
        std::vector<int> before;
        std::vector<int> after;
        float share;
        int gems;  // easy 500, normal 100, nightmare 100 at a whole line
    };
    const Case cases[] = {
        {E::DIFFICUFT::easy, {}, {1}, 1.0f, 500},
        {E::DIFFICUFT::normal, {1}, {2}, 0.37f, 37},
        {E::DIFFICUFT::nightmare, {2}, {3}, 0.5f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.difficulty)) + " after " +
                     std::to_string(c.before.size()) + " star entries");
        Battle battle(c.difficulty);
        battle.Begin();
        battle.player().LIST_STAR = c.before;
        battle.LeaveOfTheLine(c.share);
        ASSERT_TRUE(battle.WinByShooting());
        battle.world.StepSeconds(1.5 + 4.0);
        ASSERT_TRUE(battle.services().popups().IsShowing(POP_UP::reward));
        EXPECT_EQ(battle.player().LIST_STAR, c.after);
        const int gems = battle.player().iGem;
        ASSERT_TRUE(battle.Press("buReceive"));
        EXPECT_EQ(battle.player().iGem, gems + c.gems);
        ASSERT_TRUE(battle.Press("buContinue"));
        battle.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");
        auto saved = SaveFile::Read(battle.savePath(), nullptr);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->LIST_STAR, c.after);
        EXPECT_EQ(saved->iGem, gems + c.gems);
    }
}

TEST(BattleEnd, ADoubleGemReportThatComesAfterTheBattlePaysNothingMore) {
    Battle battle(E::DIFFICUFT::normal);
    battle.Begin();
    PopupStack& ui = battle.services().popups();
    auto& reward = *ui.PopupObject(POP_UP::reward)->GetComponent<RewardPopup>();
    int videos = 0;
    battle.services().rewards().OfferDoubleVideo([&videos] { ++videos; }, [] { return true; });
    battle.LeaveOfTheLine(0.5f);
    ASSERT_TRUE(battle.WinByShooting());
    battle.world.StepSeconds(1.5 + 4.0);
    ASSERT_TRUE(battle.Press("buX2Gem"));
    EXPECT_EQ(videos, 1);
    // The video never reports in time; the player takes the single gems and goes on.
    const int gems = battle.player().iGem;
    ASSERT_TRUE(battle.Press("buReceive"));
    EXPECT_EQ(battle.player().iGem, gems + 50);
    ASSERT_TRUE(battle.Press("buContinue"));
    battle.world.StepSeconds(ScreensFixture::kSceneChangeSeconds);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");

    // Now it reports, and the reward popup comes back as the video service brings it back.
    ui.ShowLater(POP_UP::reward, 0.5f);
    reward.DoubleVictoryGems();
    battle.world.StepSeconds(0.6);
    ASSERT_TRUE(ui.IsShowing(POP_UP::reward));
    ASSERT_TRUE(battle.Press("buReceive"));
    EXPECT_EQ(battle.player().iGem, gems + 50);
}

}  // namespace
}  // namespace game

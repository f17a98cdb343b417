// A player who taps twice where a board's claim or close button is, and again a moment later,
// buys nothing in the armory: for every board that can open over it (the unlock's reward, a
// notice, the gem shop, and over the shop the test store's question and the test video).

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/UiElement.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/ButtonFinder.h"
#include "tests/game/screens/armory/ArmoryFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using E = Kinds;
using POP_UP = PopupStack::POP_UP;

// What a purchase would change: the gems, and every gun's, defence's and support's holding.
std::string Holdings(PlayerData& player) {
    std::ostringstream out;
    out << "gems " << player.iGem;
    for (const auto& gun : player.LIST_WEAPON) {
        out << "; " << EnumName(gun->eWeapon) << " " << EnumName(gun->eLevel) << " "
            << gun->bUnlocked << " " << gun->iCurrentAmmo;
    }
    for (const auto& defense : player.LIST_DEFENSE)
        out << "; " << EnumName(defense->eDefense) << " " << EnumName(defense->eLevel);
    for (const auto& support : player.LIST_SUPPORT)
        out << "; " << EnumName(support->eSupport) << " " << support->iCurrentValue;
    return out.str();
}

// Where the button a script's `press PATH` names stands on the screen now.
engine::Vec2 PointOf(ArmoryFixture& armory, std::string_view path) {
    auto read = testing_support::ButtonPress::Read(path);
    auto found = ButtonFinder(armory.game.ui().TopWindow()).Find(std::get<ButtonPath>(read));
    EXPECT_TRUE(std::holds_alternative<engine::Vec2>(found)) << path;
    return std::holds_alternative<engine::Vec2>(found) ? std::get<engine::Vec2>(found)
                                                       : engine::Vec2{};
}

// A quick tap, as a script's `tap` is: down and up at once (the finger comes up a frame later).
void TapAt(ArmoryFixture& armory, engine::Vec2 at) {
    engine::Input::InjectFingerDown(at);
    engine::Input::InjectFingerUp(at);
    armory.game.world.Step();
    armory.game.world.Step();
}

struct Board {
    const char* name;
    int levelsWon;  // 1, with the P90 not yet owned: its unlock is announced at the door
    std::function<void(ArmoryFixture&)> open;  // what the player does to bring the board up
    const char* closer;                        // the button tapped twice, twice
};

TEST(DoubleTap, TappingTwiceOnAClosingButtonAndAgainAMomentLaterBuysNothingInTheArmory) {
    const Board boards[] = {
        {"the unlock's reward", 1, [](ArmoryFixture&) {}, "buReceive"},
        {"a notice's confirm", 0,
         [](ArmoryFixture& a) { a.game.services().notices().Tell(NoticePopup::NOTE::no_gem); },
         "buDone"},
        {"a notice's close", 0,
         [](ArmoryFixture& a) { a.game.services().notices().Tell(NoticePopup::NOTE::no_gem); },
         "buBack"},
        {"the shop's close", 0, [](ArmoryFixture& a) { a.Play({"press buGem"}); }, "shop/buBack"},
        {"the test store's cancel", 0,
         [](ArmoryFixture& a) {
             a.Play({"press buGem", "press buBuy#2"});
         },
         "buDecline"},
        {"the test video's skip", 0,
         [](ArmoryFixture& a) {
             a.Play({"press buGem", "press shop/buThis"});
         },
         "buSkip"},
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        ArmoryFixture::Save save{.gems = 20000, .levelsWon = board.levelsWon};
        if (board.levelsWon == 0) save.guns = {ArmoryFixture::Owned(E::WEAPON::fn_p90, 50)};
        ArmoryFixture armory(save);
        board.open(armory);
        ASSERT_TRUE(armory.game.ui().TopWindow()) << "the board is up";
        const std::string before = Holdings(armory.game.player());
        const engine::Vec2 at = PointOf(armory, board.closer);
        engine::GameObject* closer = testing_support::WidgetFinder::FindObject(
            *armory.game.ui().TopWindow()->root, board.closer);
        ASSERT_TRUE(closer);
        TapAt(armory, at);
        EXPECT_FALSE(closer->activeInHierarchy()) << "the first tap closes the board";
        for (double pause : {0.25, 1.75, 0.25}) {
            armory.game.world.StepSeconds(pause);
            TapAt(armory, at);
        }
        armory.game.world.StepSeconds(1.0);
        EXPECT_EQ(Holdings(armory.game.player()), before);
    }
}

TEST(DoubleTap, ATapJustAfterABoardClosedReachesNothingAndOneAMomentLaterActs) {
    ArmoryFixture armory({.gems = 20000});
    armory.game.services().notices().Tell(NoticePopup::NOTE::no_gem);
    TapAt(armory, PointOf(armory, "note/buBack"));
    ASSERT_FALSE(armory.game.ui().AnyShowing());
    const int gems = armory.gems();
    const engine::Vec2 upgrade = PointOf(armory, "buUpgrade");
    armory.game.world.StepSeconds(0.2);
    TapAt(armory, upgrade);
    EXPECT_EQ(armory.gems(), gems) << "the upgrade under the finger is spared";
    armory.game.world.StepSeconds(0.2);
    TapAt(armory, upgrade);
    EXPECT_LT(armory.gems(), gems) << "a tap meant for the upgrade buys it";
}

}  // namespace
}  // namespace game

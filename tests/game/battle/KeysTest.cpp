// The battle's keys: each presses its button as a finger would (the gun slots and the supports
// by their digits, reload, the panels, pause), none acts while a popup stands over the battle,
// and the buttons show their keys once a key was pressed, never before.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleKeys.h"
#include "game/battle/player/GunHand.h"
#include "tests/game/battle/PlayerFixture.h"

namespace game {
namespace {

using E = Kinds;
using INPUT_TYPE = BattleRules::INPUT_TYPE;
using engine::Key;

struct KeysTest : ::testing::Test {
    KeysTest() {
        battle.Equip({E::WEAPON::colt_python, E::WEAPON::fn_p90});
        battle.BeginWithGun();
        for (SupportData& record : battle.weapons().LIST_SUPPORT)
            record.State().iCurrentValue = 3;
        for (SupportButtons::Slot& slot : battle.supports().buttons().slots())
            slot.ShowStock();
    }

    // Down for a frame, up for a frame, as a player taps a key.
    void Tap(Key key) {
        engine::Input::InjectKey(key, true);
        battle.world.Step();
        engine::Input::InjectKey(key, false);
        battle.world.Step();
    }
    [[nodiscard]] bool SupportsShown() { return battle.widgets().supportsPanel->activeSelf(); }
    [[nodiscard]] BattleKeys& keys() {
        return *battle.hud().gameObject().GetComponent<BattleKeys>();
    }

    PlayerFixture battle;
};

TEST_F(KeysTest, EachKeyPressesItsButton) {
    Tap(Key::Digit2);
    EXPECT_EQ(battle.gun().State().eWeapon, E::WEAPON::fn_p90);
    Tap(Key::Digit1);
    EXPECT_EQ(battle.gun().State().eWeapon, E::WEAPON::colt_python);
    Tap(Key::Digit5);
    EXPECT_EQ(battle.gun().State().eWeapon, E::WEAPON::colt_python) << "slot 5 has no gun";

    // A shot takes a round from the magazine, and R fills it again.
    battle.Tap({2.0f, 0.0f});
    battle.world.StepSeconds(0.5);
    Tap(Key::R);
    EXPECT_TRUE(battle.hand().reloading());

    for (Key panel : {Key::Tab, Key::Q, Key::E}) {
        const bool before = SupportsShown();
        Tap(panel);
        EXPECT_NE(SupportsShown(), before) << BattleKeys::Label(panel);
    }
    ASSERT_TRUE(SupportsShown());
    // On the supports panel the digits pick a support, aimed with the finger as ever.
    Tap(Key::Digit2);
    EXPECT_EQ(battle.Stock(E::SUPPORT::freeze), 2);
    EXPECT_EQ(battle.rules().inputMode(), INPUT_TYPE::using_support);
    EXPECT_EQ(battle.gun().State().eWeapon, E::WEAPON::colt_python) << "the guns panel is away";

    Tap(Key::P);
    EXPECT_FALSE(battle.rules().playing());
}

TEST_F(KeysTest, NoKeyActsWhileThePausePopupStandsOverTheBattle) {
    Tap(Key::P);
    ASSERT_FALSE(battle.rules().playing());
    for (Key key : {Key::Digit2, Key::Tab, Key::R, Key::P}) {
        Tap(key);
        EXPECT_EQ(battle.gun().State().eWeapon, E::WEAPON::colt_python);
        EXPECT_FALSE(SupportsShown());
        EXPECT_FALSE(battle.rules().playing()) << BattleKeys::Label(key);
    }
}

TEST_F(KeysTest, TheButtonsShowTheirKeysOnlyOnceAKeyWasPressed) {
    ASSERT_FALSE(keys().bindings().empty());
    auto shown = [&] {
        int count = 0;
        for (const BattleKeys::Binding& binding : keys().bindings()) {
            if (binding.label && binding.label->activeSelf()) ++count;
        }
        return count;
    };
    battle.Tap({2.0f, 0.0f});
    battle.world.StepSeconds(1.0);
    EXPECT_EQ(shown(), 0) << "a finger alone shows no keys";
    Tap(Key::Digit5);
    int labelled = 0;
    for (const BattleKeys::Binding& binding : keys().bindings())
        labelled += binding.label ? 1 : 0;
    // P, R, Tab, the five gun slots and the four supports.
    EXPECT_EQ(labelled, 12);
    EXPECT_EQ(shown(), labelled);
    auto label = [](const engine::Button& button) {
        for (const engine::Transform* child : button.transform().children()) {
            const auto* words = child->gameObject().GetComponentInChildren<engine::Text>();
            if (child->gameObject().name() == "txtKey" && words) return words->text();
        }
        return std::string("(none)");
    };
    EXPECT_EQ(label(*battle.widgets().pause), "P");
    EXPECT_EQ(label(*battle.widgets().reload), "R");
    EXPECT_EQ(label(*battle.widgets().panels), "Tab");
    EXPECT_EQ(label(*battle.hud().GunButton(*battle.weapons().GetWeapon(E::WEAPON::fn_p90))), "2");
}

}  // namespace
}  // namespace game

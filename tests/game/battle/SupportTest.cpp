// The supports through their buttons and a finger: the stock spent at the press and given back
// when the support is never thrown, the arc of a throw and the big bomb's fall, the gun held
// during the throw, and what each support does to zombies inside and outside its reach.

#include <gtest/gtest.h>

#include <string>

#include "game/battle/defense/ThrownSupport.h"
#include "game/catalogue/SupportData.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/PlayerFixture.h"

namespace game {
namespace {

using E = Kinds;
using SUPPORT = E::SUPPORT;
using INPUT_TYPE = BattleRules::INPUT_TYPE;
using engine::Vec2;

// The name doubles as the first part of the button's path, as in "grenade/buUse".
std::string Name(SUPPORT support) {
    return std::string(EnumName(support));
}

// ASSERT_TRUE returns from this helper only; after a failed press the calling test is marked
// failed but runs on.
void PressSupport(PlayerFixture& battle, SUPPORT support) {
    ASSERT_TRUE(battle.Press(Name(support) + "/buUse"));
}

// Opens the supports panel and fills every stock.
void OpenSupports(PlayerFixture& battle, int stock = 5) {
    ASSERT_TRUE(battle.Press("buCallSupport"));
    // The stock is written straight into the records, past the buttons, so the slots must then be
    // told to show the new numbers.
    for (SupportData& record : battle.weapons().LIST_SUPPORT)
        record.State().iCurrentValue = stock;
    for (SupportButtons::Slot& slot : battle.supports().buttons().slots())
        slot.ShowStock();
}

// The copy on screen, or null before the launch and after the landing. The table is indexed by the
// enum's value, so its entries must stay in the order of SUPPORT.
engine::GameObject* InFlight(PlayerFixture& battle, SUPPORT support) {
    static constexpr E::POOLING_OBJECT kPools[] = {
        E::POOLING_OBJECT::support_grenade, E::POOLING_OBJECT::support_freeze,
        E::POOLING_OBJECT::support_poison, E::POOLING_OBJECT::support_bigbom};
    std::vector<engine::GameObject*> shown = battle.Shown(kPools[static_cast<int>(support)]);
    return shown.empty() ? nullptr : shown.front();
}

TEST(Supports, AButtonSpendsOneAtOnceAndGreysAnEmptyStock) {
    PlayerFixture battle;
    battle.BeginWithGun();
    OpenSupports(battle, 1);
    PressSupport(battle, SUPPORT::grenade);
    SupportButtons::Slot& slot = *battle.supports().buttons().SlotOf(SUPPORT::grenade);
    EXPECT_EQ(battle.Stock(SUPPORT::grenade), 0);
    EXPECT_EQ(slot.stockText()->text(), "0");
    // Red below 0.9 stands for the greyed look, without tying the test to an exact tint.
    EXPECT_LT(slot.button()->gameObject().GetComponent<engine::Image>()->color().r, 0.9f);
    EXPECT_EQ(battle.rules().inputMode(), INPUT_TYPE::using_support);
    // An empty stock does nothing.
    PressSupport(battle, SUPPORT::grenade);
    EXPECT_EQ(battle.Stock(SUPPORT::grenade), 0);
}

TEST(Supports, ASupportTakenButNeverThrownGoesBackToTheStock) {
    // The ways a support already paid for can fail to be thrown. Each case must end with freeze
    // back at 5.
    enum class Way { ReleasedDuringAThrow, AnotherChosen, CancelledByAThrow, BattleCloses };
    struct Case {
        Way way;
        const char* what;
    };
    const Case cases[] = {
        {Way::ReleasedDuringAThrow, "the finger came up while the last throw was under way"},
        {Way::AnotherChosen, "another support was chosen while aiming"},
        {Way::CancelledByAThrow, "the end of a throw ended the aim"},
        {Way::BattleCloses, "the battle closed mid-aim"},
    };
    const Vec2 there{2.0f, -2.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerFixture battle;
        battle.BeginWithGun();
        OpenSupports(battle);
        switch (c.way) {
            // Both cases choose freeze while the grenade's throw is still running. They differ
            // only in whether a finger comes down and up again before that throw ends. Either way
            // the grenade goes from 5 to 4 and is the one landing, while freeze goes 5, 4 and back
            // to 5.
            case Way::ReleasedDuringAThrow:
            case Way::CancelledByAThrow:
                PressSupport(battle, SUPPORT::grenade);
                battle.Tap(there);  // the grenade's throw begins
                ASSERT_TRUE(battle.supports().throwing());
                PressSupport(battle, SUPPORT::freeze);
                if (c.way == Way::ReleasedDuringAThrow) battle.Tap(there);
                ASSERT_TRUE(battle.supports().throwing()) << "still the grenade's throw";
                battle.world.StepSeconds(2.0);
                EXPECT_EQ(battle.Stock(SUPPORT::grenade), 4) << "the grenade was thrown";
                EXPECT_EQ(battle.landings->supports.size(), 1u);
                break;
            // The second press hands freeze back and takes a grenade instead, so the one tap
            // throws a grenade only.
            case Way::AnotherChosen:
                PressSupport(battle, SUPPORT::freeze);
                PressSupport(battle, SUPPORT::grenade);
                battle.Tap(there);
                battle.world.StepSeconds(2.0);
                EXPECT_EQ(battle.Stock(SUPPORT::grenade), 4);
                ASSERT_EQ(battle.landings->supports.size(), 1u);
                EXPECT_EQ(battle.landings->supports[0].support, SUPPORT::grenade);
                break;
            case Way::BattleCloses:
                PressSupport(battle, SUPPORT::freeze);
                ASSERT_EQ(battle.Stock(SUPPORT::freeze), 4);
                // Loading the scene replaces the battle while the aim is open, so the refund has
                // to come from its teardown.
                ASSERT_TRUE(battle.world.engine().LoadSceneNow("Gameplay"));
                break;
        }
        EXPECT_EQ(battle.Stock(SUPPORT::freeze), 5);
        // After the scene was reloaded the input mode and the slots belong to another battle; only
        // the stock, which outlives the battle, says anything there.
        if (c.way != Way::BattleCloses) {
            EXPECT_EQ(battle.rules().inputMode(), INPUT_TYPE::shooting);
            EXPECT_EQ(battle.supports().buttons().SlotOf(SUPPORT::freeze)->stockText()->text(),
                      "5");
        }
    }
}

TEST(Supports, AThrowArcsToTheFingerAndTheBigBombFallsOnIt) {
    struct Case {
        SUPPORT support;
        Vec2 from;
    };
    const Vec2 target{3.0f, -1.0f};
    // The freeze leaves from a fixed point; the big bomb starts straight above the finger, at the
    // target's own x.
    const Case cases[] = {{SUPPORT::freeze, {-4.91f, 2.54f}}, {SUPPORT::big_bomb, {3.0f, 8.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.support));
        PlayerFixture battle;
        battle.BeginWithGun();
        OpenSupports(battle);
        PressSupport(battle, c.support);
        battle.Down(target);
        battle.Up();
        std::vector<Vec2> path;
        // The limit of 300 frames ends the loop if nothing ever lands, and the assertion after it
        // then reports the failure instead of a hang.
        while (battle.landings->supports.empty() && path.size() < 300) {
            battle.world.Step();
            if (engine::GameObject* item = InFlight(battle, c.support))
                path.push_back(item->transform().position().xy());
        }
        ASSERT_EQ(battle.landings->supports.size(), 1u);
        ASSERT_GT(path.size(), 10u);
        // The first position is read after a frame has run, so the item may already have moved a
        // little from its start.
        EXPECT_NEAR(Vec2::Distance(path.front(), c.from), 0.0f, 0.2f) << "leaves from its start";
        Vec2 landed = battle.landings->supports[0].at;
        // It goes off in the first frame its arc is run through, at the finger.
        EXPECT_LT(Vec2::Distance(landed, target), 0.3f);
        if (c.support == SUPPORT::big_bomb) {
            // The arc check below would divide by target.x - from.x, which is 3 - 3 = 0 for a
            // vertical fall, so the bomb must leave the loop body here.
            for (Vec2 p : path)
                EXPECT_FLOAT_EQ(p.x, target.x) << "falls straight";
            continue;
        }
        // Above the straight line from start to target, by half the arc's height at most.
        float highest = -100.0f;
        // t is how far along x the item is, and the line's height at t is taken from the item's
        // own. For the freeze, x = -0.955 gives t = 3.955 / 7.91 = 0.5 and a line height of 2.54 -
        // 1.77 = 0.77, so an item at y = 1.77 there is 1.0 above the line.
        for (Vec2 p : path) {
            float t = (p.x - c.from.x) / (target.x - c.from.x);
            highest = std::max(highest, p.y - (c.from.y + t * (target.y - c.from.y)));
        }
        EXPECT_NEAR(highest, 1.0f, 0.05f);
    }
}

// A frame that lasts long (a slow machine, the window held still) ends the flight at the
// finger, not somewhere along the arc carried on past it.
TEST(Supports, AThrowGoesOffAtTheFingerHoweverLongItsLastFrame) {
    const Vec2 target{3.0f, -1.0f};
    for (double lastFrame : {0.1, 0.2, 1.0 / 3.0}) {
        SCOPED_TRACE(lastFrame);
        PlayerFixture battle;
        battle.BeginWithGun();
        OpenSupports(battle);
        PressSupport(battle, SUPPORT::grenade);
        battle.Down(target);
        battle.Up();
        // The item appears some frames after the finger lifts. A landing also ends the wait, and
        // the null check then fails the test.
        while (!InFlight(battle, SUPPORT::grenade) && battle.landings->supports.empty())
            battle.world.Step();
        engine::GameObject* item = InFlight(battle, SUPPORT::grenade);
        ASSERT_TRUE(item);
        const ThrownSupport& flight = *item->GetComponent<ThrownSupport>();
        // Flown until what is left of the arc is half of what the long frame covers.
        const float longStep = flight.speed() * static_cast<float>(lastFrame);
        // Progress runs from 0 to 1. With a speed of 1 and a last frame of 0.2 s, the loop stops
        // at about 0.9, and the long frame would carry the flight to about 1.1, past its end.
        while (flight.progress() < 1.0f - 0.5f * longStep && battle.landings->supports.empty())
            battle.world.Step();
        ASSERT_TRUE(battle.landings->supports.empty());
        // One single frame of the chosen length, in place of the world's ordinary steps.
        battle.world.engine().Step(lastFrame);
        ASSERT_EQ(battle.landings->supports.size(), 1u);
        // Much tighter than the 0.3 of the arc test: overrunning the arc by half a long step would
        // miss by more than this.
        EXPECT_LT(Vec2::Distance(battle.landings->supports[0].at, target), 0.01f);
    }
}

TEST(Supports, TheGunHoldsFireDuringTheThrow) {
    PlayerFixture battle;
    battle.BeginWithGun();
    OpenSupports(battle);
    int shots = 0;
    // A local struct cannot reach the function's variables, so the counter is handed in as a
    // pointer. It is null until set just after AddComponent, before any shot can be fired.
    struct Count : engine::Component {
        void OnEnable() override { EventHub::OnWeaponShot.Subscribe(this, &Count::Shot); }
        void OnDisable() override { EventHub::OnWeaponShot.Unsubscribe(this, &Count::Shot); }
        void Shot(GunData&) { ++*shots; }
        int* shots = nullptr;
    };
    engine::CreateGameObject("count").AddComponent<Count>().shots = &shots;
    PressSupport(battle, SUPPORT::poison);
    // The tap's release starts the throw, and its last frame is already part of it.
    battle.Tap({2.0f, 2.0f});
    battle.Down({6.0f, 3.0f});  // at once, during the throw's tenth of a second
    battle.world.Step(2);
    EXPECT_EQ(shots, 0);
    // Longer than what is left of the throw, with the finger still down, so the gun gets its
    // chance to fire without a new touch.
    battle.world.StepSeconds(0.2);
    battle.Up();
    EXPECT_GE(shots, 1) << "after the throw the held finger fires";
}

TEST(Supports, EachActsOnTheZombiesWithinItsReachAndNoOthers) {
    // A new battle for each support, so no damage, freeze or spent stock carries over to the next.
    for (SUPPORT support :
         {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb}) {
        SCOPED_TRACE(Name(support));
        PlayerFixture battle;
        battle.BeginWithGun();
        OpenSupports(battle);
        const Vec2 target{1.0f, -2.0f};
        // The near one walks into the blast while the support flies; the far one stays out.
        Zombie& near = battle.Release(E::ZOMBIE::zombie_1, target + Vec2{0.6f, 0.0f});
        Zombie& far = battle.Release(E::ZOMBIE::zombie_1, target + Vec2{0.0f, 4.2f});
        // Both zombies are of one kind, so this one reading serves as the starting health of the
        // far one too.
        const float hp = near.health().bodyHp();
        PressSupport(battle, support);
        battle.Down(target);
        battle.Up();
        // Bounded by game time, so a support that never lands fails the assertion below instead of
        // looping for good.
        while (battle.landings->supports.empty() && battle.gameTime() < 30.0f)
            battle.world.Step();
        ASSERT_EQ(battle.landings->supports.size(), 1u);
        battle.world.StepSeconds(1.0);  // a poison tick comes 0.8 s after the landing
        // A zombie killed outright counts as harmed. Freezing is checked by state and speed
        // instead, a full second after the landing, so the freeze must last at least that long.
        switch (support) {
            case SUPPORT::grenade:
            case SUPPORT::big_bomb:
            case SUPPORT::poison:
                EXPECT_TRUE(!near.alive() || near.health().bodyHp() < hp);
                break;
            case SUPPORT::freeze:
                EXPECT_TRUE(near.freezing());
                EXPECT_EQ(near.speed(), 0.0f);
                break;
        }
        EXPECT_TRUE(far.alive());
        // Compared exactly: even a sliver of damage outside the reach is a failure.
        EXPECT_EQ(far.health().bodyHp(), hp);
        EXPECT_FALSE(far.freezing());
    }
}

}  // namespace
}  // namespace game

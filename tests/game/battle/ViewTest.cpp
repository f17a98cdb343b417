// The battle's context and its read-only view for the tools: a part the battle does not have is
// an error that names it, the view is there from the moment the battlefield stands until the
// battle goes, and it shows the battle, its zombies (in the pools' order, and in the order they
// first came) and the player's side as they are.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/player/Soldier.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/Vocabulary.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;

// The context is made from an empty set of templates and no battlefield is placed, so the test
// walks through what it answers for parts it lacks: required ones throw MissingBattlePart, while
// level() and TryInstantiate answer null.
TEST(BattleContext, APartTheBattleDoesNotHaveIsAnErrorThatNamesIt) {
    GameFixture game;
    auto context = BattleContext::Create(game.services(), std::make_shared<BattleTemplates>());
    // Caught by hand because the message matters here as well as the type; EXPECT_THROW would
    // accept a MissingBattlePart that named the wrong part. ADD_FAILURE is reached when nothing is
    // thrown.
    try {
        (void)context->soldier();
        ADD_FAILURE() << "a battle without a soldier answered for one";
    } catch (const MissingBattlePart& missing) {
        EXPECT_NE(std::string(missing.what()).find("soldier"), std::string::npos);
    }
    EXPECT_THROW(context->Seal(), MissingBattlePart);
    EXPECT_EQ(context->level(), nullptr) << "no battlefield is placed yet";
    EXPECT_EQ(context->TryInstantiate("Levels/Level_1"), nullptr) << "a path it has no template of";
    try {
        (void)context->Instantiate("Levels/Level_1");
        ADD_FAILURE() << "a copy of a template the battle does not have";
    } catch (const MissingBattlePart& missing) {
        // The path is looked for with its quotation marks, so a message that gives it unquoted
        // fails too.
        EXPECT_NE(std::string(missing.what()).find("\"Levels/Level_1\""), std::string::npos);
    }
    EXPECT_THROW((void)context->levelDriver(), MissingBattlePart)
        << "a wave cannot end without one";
    EXPECT_EQ(game.services().battle(), nullptr) << "the tools see no battle before its field";

    // A display or a battlefield handed without its widgets is put together wrong, and says
    // which one it lacks.
    engine::GameObject& object = engine::CreateGameObject("parts");
    // The component is put together wrongly on purpose: its widgets are all left at their
    // defaults, and the error has to come out of AddComponent itself.
    try {
        (void)object.AddComponent<BattleHud>(*context, BattleHud::Widgets{});
        ADD_FAILURE() << "a head-up display without its buttons";
    } catch (const MissingBattlePart& missing) {
        EXPECT_NE(std::string(missing.what()).find("pause button"), std::string::npos);
    }
    try {
        (void)object.AddComponent<LevelDriver>(*context, nullptr, nullptr);
        ADD_FAILURE() << "a battlefield without its backgrounds";
    } catch (const MissingBattlePart& missing) {
        EXPECT_NE(std::string(missing.what()).find("background renderer"), std::string::npos);
    }
    // A constructor that throws must not leave its component on the object, where a later
    // GetComponent would find it half made.
    EXPECT_EQ(object.GetComponent<BattleHud>(), nullptr);
}

TEST(BattleView, TheToolsSeeTheBattleWhileItsBattlefieldStands) {
    BattleFixture battle;
    EXPECT_EQ(battle.services().battle(), nullptr);
    battle.Begin();
    // Addresses are compared, not contents: the services hand out the context's own view, so the
    // tools follow the battle as it changes. It is an ASSERT because the rest of the test means
    // little without a battle.
    ASSERT_EQ(battle.services().battle(), &battle.context().view());
    // Loading the gameplay scene again replaces the battle at once, but the new battlefield is
    // placed only in the step that follows, so for that moment the tools must see neither the old
    // battle nor the new one.
    ASSERT_TRUE(
        battle.world.engine().LoadSceneNow(SceneName(vocab::SceneChanger::SCENE::Gameplay)));
    EXPECT_EQ(battle.services().battle(), nullptr) << "until the next battlefield is placed";
    battle.world.Step();
    EXPECT_EQ(battle.services().battle(), &battle.context().view()) << "the next battle's";
    // A scene with an empty builder, so that leaving for it shows the view going away with no
    // other battle to take its place.
    engine::SceneManager::Register("Elsewhere", [] {});
    ASSERT_TRUE(battle.world.engine().LoadSceneNow("Elsewhere"));
    EXPECT_EQ(battle.services().battle(), nullptr) << "no battle once it has gone";
}

TEST(BattleView, ItShowsTheBattleItsTargetAndEveryZombieOnTheField) {
    BattleFixture battle;
    battle.Begin();
    const BattleState& view = *battle.services().battle();
    EXPECT_EQ(view.status(), BattleState::GAME_STATUS::playing);
    // Waves are counted from zero, and -1 stands until the start target has been hit and the first
    // wave has begun.
    EXPECT_EQ(view.wave(), -1);
    EXPECT_EQ(view.totalWaves(), 2);
    ASSERT_TRUE(view.startTarget());
    EXPECT_EQ(*view.startTarget(), battle.startTarget());

    // Two of the pool, the second released first; one of them not yet past the field's edge.
    Zombie& far = battle.Release(E::ZOMBIE::zombie_1, {9.8f, 1.0f});
    Zombie& near = battle.Release(E::ZOMBIE::zombie_1, {5.0f, -1.0f});
    // Only one step follows the shot, well within the half second that passes between a hit and
    // the first wave, so the two zombies released here are the whole count.
    battle.ShootStartTarget();
    battle.world.Step();
    EXPECT_FALSE(view.startTarget()) << "the target is gone";
    // The same vector serves several calls and is cleared before each, so the sizes checked belong
    // to one listing whether a call appends or replaces.
    std::vector<ZombieSight> zombies;
    view.ListZombies(zombies);
    ASSERT_EQ(zombies.size(), 2u);
    EXPECT_EQ(zombies[0].kind, E::ZOMBIE::zombie_1);
    EXPECT_EQ(zombies[0].hp, far.health().bodyHp());
    EXPECT_EQ(zombies[0].at, far.position().xy());
    EXPECT_EQ(zombies[0].status, E::ZOMBIE_STATUS::moving);
    EXPECT_EQ(zombies[1].centre, near.CenterPosition());
    EXPECT_EQ(zombies[1].speed, near.speed());

    zombies.clear();
    view.ListZombiesOnField(zombies);
    ASSERT_EQ(zombies.size(), 1u) << "only the one on the field";
    EXPECT_EQ(zombies[0].centre, near.CenterPosition());
    // No step follows the blow: a zombie whose health is spent has to be off the field's list as
    // soon as ReduceHp returns.
    near.health().ReduceHp(100000.0f);
    zombies.clear();
    view.ListZombiesOnField(zombies);
    EXPECT_TRUE(zombies.empty()) << "the dead are not on the field";
}

// The pool reuses a dead zombie's object, so an object can come on twice. The arrivals are first,
// second, then first again; ordering by the latest arrival would list second before first, while
// the expected list keeps first in front.
TEST(BattleView, TheFieldListsTheZombiesInTheOrderTheyFirstCame) {
    BattleFixture battle;
    battle.Begin();
    const BattleState& view = *battle.services().battle();
    Zombie& first = battle.Release(E::ZOMBIE::zombie_1, {6.0f, 0.0f});
    Zombie& second = battle.Release(E::ZOMBIE::zombie_1, {7.0f, 1.0f});
    first.health().ReduceHp(100000.0f);
    Zombie& again = battle.Release(E::ZOMBIE::zombie_1, {8.0f, -1.0f});
    // The rest depends on this reuse; were another object handed out, the order below would prove
    // nothing about a zombie that returns.
    ASSERT_EQ(&again, &first) << "the pool hands the dead one out again";
    std::vector<ZombieSight> zombies;
    view.ListZombiesOnField(zombies);
    ASSERT_EQ(zombies.size(), 2u);
    // The centres tell the two apart because first now stands near x 8 and second near x 7.
    EXPECT_EQ(zombies[0].centre, first.CenterPosition()) << "it keeps its first place";
    EXPECT_EQ(zombies[1].centre, second.CenterPosition());
}

TEST(BattleView, ItShowsTheLineTheGunInHandTheSupportsAndTheButtons) {
    BattleFixture battle;
    battle.Begin();
    const BattleState& view = *battle.services().battle();
    const DefenseLine& line = battle.context().soldier().line();
    // The view answers with something that may be empty, so it is asserted before it is
    // dereferenced, as are the gun and the support further down.
    ASSERT_TRUE(view.line());
    EXPECT_EQ(view.line()->hp, line.hp());
    EXPECT_EQ(view.line()->hpMax, line.hpMax());
    // The share is 1 because nothing has hurt the line yet.
    EXPECT_EQ(view.line()->share, 1.0f);
    EXPECT_EQ(view.soldierAt(), battle.context().soldier().position());

    EXPECT_FALSE(view.gunInHand()) << "the first slot chooses a moment after the start";
    battle.world.StepSeconds(0.3);
    ASSERT_TRUE(view.gunInHand());
    const GunData& gun = *view.gunInHand()->gun;
    // Nothing has been fired, so the rounds left and the capacity both equal the magazine size in
    // the gun's record.
    EXPECT_EQ(view.gunInHand()->rounds, gun.iAmmoInMagazine);
    EXPECT_EQ(view.gunInHand()->capacity, gun.iAmmoInMagazine);
    EXPECT_FALSE(view.gunInHand()->reloading);
    std::vector<const GunData*> guns;
    view.ListGuns(guns);
    ASSERT_FALSE(guns.empty());
    // The same record is expected, not an equal one, since the gun's address is also what
    // gunButton is asked with.
    EXPECT_EQ(guns.front(), &gun);
    ASSERT_NE(view.gunButton(gun), nullptr);
    EXPECT_EQ(view.gunButton(gun)->gameObject().name(), "buChoose");

    std::optional<SupportSight> grenade = view.support(E::SUPPORT::grenade);
    ASSERT_TRUE(grenade);
    EXPECT_EQ(grenade->stock,
              battle.weapons().GetSupport(E::SUPPORT::grenade)->State().iCurrentValue);
    EXPECT_EQ(grenade->button->gameObject().name(), "buUse");
    EXPECT_FALSE(view.throwing());
    // The two panels are checked as a pair: at the start the guns are shown and the supports are
    // not.
    EXPECT_TRUE(view.gunsPanelShown());
    EXPECT_FALSE(view.supportsPanelShown());
    EXPECT_EQ(view.pauseButton()->gameObject().name(), "buPause");
    EXPECT_EQ(view.reloadButton()->gameObject().name(), "buResetGun");
    EXPECT_EQ(view.panelButton()->gameObject().name(), "buCallSupport");
}

}  // namespace
}  // namespace game

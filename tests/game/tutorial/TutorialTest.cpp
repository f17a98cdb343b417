// A brand-new player in the real game (the program's own start-up, its screens, its battle),
// played by scripted touches through the scenario runner: presses by name and taps where the
// tutorial points. The battle itself is fought by a finger that follows the zombie nearest
// the line, as a player's would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/PngFile.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiElement.h"
#include "game/battle/BattleState.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/content/GameManagers.h"
#include "game/content/GameSetup.h"
#include "game/progress/GameReset.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/TutorialStarter.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/ui/WorldPoint.h"
#include "game/services/GameServices.h"
#include "game/tutorial/HintLayout.h"
#include "game/tutorial/HintStep.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/ScriptLines.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using TUTORIAL = TutorialManager::TUTORIAL;
using POP_UP = PopupStack::POP_UP;

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
using SCENE = SceneChanger::SCENE;

// What the player does at a step: a press by name, or a tap where the hand points.
struct Move {
    TUTORIAL kind;
    int step;           // from 0
    const char* press;  // nullptr: tap the pointed place
};

// The way a new player is led, step by step, to the first battle's last hint.
const std::vector<Move> kFirstWay{
    {TUTORIAL::check_in, 0, "buGetReward"},
    {TUTORIAL::check_in, 1, "buReceive"},
    {TUTORIAL::level_selection, 0, "buButtonLevel#1"},
    {TUTORIAL::level_selection, 1, "buEasy"},
    {TUTORIAL::level_selection, 2, "buStart"},
    {TUTORIAL::level_selection, 3, "buStart"},
    {TUTORIAL::gameplay, 0, nullptr},
    {TUTORIAL::gameplay, 1, "buResetGun"},
    {TUTORIAL::gameplay, 2, "buCallSupport"},
    {TUTORIAL::gameplay, 3, "grenade/buUse"},
};

// Pictures of each step are drawn (and written beside the test program) when
// LASTLINE_TUTORIAL_PICTURES names a window shape (1920x1080, 1600x1200, ...), the whole way
// played at that shape: drawing every frame makes the walk many times slower.
// The gun the first victory gives, announced in the armory, equipped and taken to battle; the
// list is scrolled to its row by the hint.
const std::vector<Move> kFirstGunWon{
    {TUTORIAL::equip_fn90, 0, "buReceive"},
    {TUTORIAL::equip_fn90, 1, "buEquip#2"},
    {TUTORIAL::equip_fn90, 2, "buStart"},
};

testing_support::TestWorld::Options Shape(engine::PixelSize screen) {
    testing_support::TestWorld::Options options;
    options.screen = screen;
    if (const char* asked = std::getenv("LASTLINE_TUTORIAL_PICTURES")) {
        int w = 0, h = 0;
        if (std::sscanf(asked, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) options.screen = {w, h};
        options.keepPicture = true;
    }
    return options;
}

class NewPlayer {
public:
    // A player's next press comes once he has seen what the last one did: later than the
    // moment in which a board that closed refuses presses.
    static constexpr double kPace = 0.4;

    explicit NewPlayer(testing_support::TestWorld::Options options = {}) : world(options) {
        EXPECT_EQ(LoadGameData(), std::nullopt);
        services_ = RegisterGame();
        EXPECT_TRUE(world.engine().LoadSceneNow(BootScene()));
        world.Step();
        if (options.keepPicture) engine::RenderSystem::Current()->CaptureWhen([] { return true; });
        shape_ = std::to_string(options.screen.width) + "x" + std::to_string(options.screen.height);
    }

    // The tutorial the player's progress keeps, if any.
    [[nodiscard]] TutorialManager* tutorial() {
        engine::GameObject* system = services().tutorialStarter().TutorialSystem();
        return system ? system->GetComponent<TutorialManager>() : nullptr;
    }
    [[nodiscard]] GameServices& services() { return *services_; }
    [[nodiscard]] PopupStack& ui() { return services().popups(); }
    // The scene change to `scene` is over.
    [[nodiscard]] bool On(SCENE scene) {
        return services().scenes().Current() == scene && !services().scenes().IsChanging();
    }
    [[nodiscard]] PlayerData& player() { return services().progress().Record(); }
    // Whether a tutorial answers the gate: asked, it says in the log what it answers.
    [[nodiscard]] bool TutorAnswers() {
        world.log().Clear();
        (void)services().tutorialGate().Allows();
        for (const char* answer : {"NULL - TRUE", "RIGHT POS", "WRONG POS"}) {
            if (world.log().Contains(answer)) return true;
        }
        return false;
    }

    // The step now shown with its hand and bubble, if any.
    [[nodiscard]] HintStep* Pointing() {
        TutorialManager* manager = tutorial();
        TutorialStep* step = manager ? manager->CurrentStep() : nullptr;
        if (!step || !step->gameObject().activeInHierarchy()) return nullptr;
        auto* hint = step->gameObject().GetComponent<HintStep>();
        return hint && hint->TargetArea() ? hint : nullptr;
    }
    [[nodiscard]] bool Shows(TUTORIAL kind, int index) {
        HintStep* hint = Pointing();
        if (!hint) return false;
        Tutorial* sequence = tutorial()->GetTutorial(kind);
        return sequence && sequence->stepIndex == index &&
               tutorial()->CurrentStep()->kind() == kind;
    }

    bool WaitFor(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }

    // Plays script lines through the scenario runner, one every kPace seconds from now.
    void Play(const std::vector<std::string>& lines) {
        PlayScriptLines(world.engine(), services(), lines, kPace, kPace);
    }

    // The tap a player gives where the hand points: the middle of the step's target.
    [[nodiscard]] std::string TapPointed() {
        const engine::Rect area = *Pointing()->TargetArea();
        const engine::Vec2 centre = area.center();
        // Interface pixels (1920 x 1080, y up) to world units: the camera shows 10 units high.
        const engine::Vec2 at = centre * (10.0f / 1080.0f);
        return "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
    }

    // Waits for each step of `way` to point, checks that its hand and bubble leave the button
    // clear, takes its picture when pictures are kept, and does what it asks.
    void Follow(const std::vector<Move>& way) {
        for (const Move& move : way) {
            SCOPED_TRACE(std::string(EnumName(move.kind)) + " step " + std::to_string(move.step));
            ASSERT_TRUE(WaitFor([&] { return Shows(move.kind, move.step); }, 12.0));
            world.Step(30);  // a popup that grows open has settled
            ExpectButtonClear();
            Picture(std::string(EnumName(move.kind)) + "-" + std::to_string(move.step + 1));
            Play({move.press ? std::string("press ") + move.press : TapPointed()});
        }
    }

    void ExpectButtonClear() {
        HintStep* hint = Pointing();
        ASSERT_TRUE(hint);
        const engine::Rect target = *hint->TargetArea();
        const HintLayout::Placed& placed = hint->Placed();
        EXPECT_FALSE(Overlaps(placed.hand, target)) << shape_;
        EXPECT_FALSE(Overlaps(placed.bubble, target)) << shape_;
        for (const engine::Rect& figures : ArmoryFigures()) {
            EXPECT_FALSE(Overlaps(placed.bubble, figures)) << shape_;
            EXPECT_FALSE(Overlaps(placed.hand, figures)) << shape_;
        }
        const engine::Rect area = HintLayout::Area();
        for (const engine::Rect& r : {placed.hand, placed.bubble}) {
            EXPECT_GE(r.x, area.x - 0.5f) << shape_;
            EXPECT_LE(r.x + r.w, area.x + area.w + 0.5f) << shape_;
            EXPECT_GE(r.y, area.y - 0.5f) << shape_;
            EXPECT_LE(r.y + r.h, area.y + area.h + 0.5f) << shape_;
        }
    }

    // In the armory: the detail's figures and its buttons, which a hint there must leave in
    // sight (interface pixels, y up).
    [[nodiscard]] static std::vector<engine::Rect> ArmoryFigures() {
        std::vector<engine::Rect> areas;
        engine::GameObject* armory = engine::GameObject::Find(ArmoryLayout::kController);
        if (!armory) return areas;
        const engine::Affine2 toInterface =
            engine::Canvas::ReferenceToScreen(engine::Screen::gameArea()).Inverse();
        for (const char* name : {"detail/board", "buUpgrade", "buBuyAmmo", "buUnlockNow"}) {
            engine::GameObject* part = testing_support::WidgetFinder::FindObject(*armory, name);
            if (!part || !part->activeInHierarchy()) continue;
            const engine::Rect r = part->GetComponent<engine::UiElement>()->screenBounds();
            const engine::Vec2 a = toInterface.Apply({r.x, r.y});
            const engine::Vec2 b = toInterface.Apply({r.right(), r.bottom()});
            areas.push_back(
                {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
        return areas;
    }

    void Picture(const std::string& name) {
        auto* render = engine::RenderSystem::Current();
        if (!render || !render->capture()) return;
        std::string error;
        EXPECT_TRUE(engine::PngFile::Save(*render->capture(),
                                          "tutorial-" + shape_ + "-" + name + ".png", &error))
            << error;
    }

    // From the menu's play button to the first step of the check-in.
    void OpenTheMap() {
        ASSERT_TRUE(WaitFor([] { return engine::GameObject::Find("buPlay") != nullptr; }, 8.0));
        Play({"press buPlay"});
    }

    // A finger on the zombie nearest the line until the battle ends, held down as a player
    // holds it to keep firing; the panel's supports are thrown at the thickest crowd.
    bool FightToTheEnd(double seconds) {
        bool held = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (ui().IsShowing(POP_UP::victory) || ui().IsShowing(POP_UP::gameover)) {
                if (held) engine::Input::InjectFingerUp(engine::Input::fingerPosition());
                return ui().IsShowing(POP_UP::victory);
            }
            std::optional<engine::Vec2> aim;
            if (const BattleState* battle = services().battle()) {
                std::vector<ZombieSight> zombies;
                battle->ListZombies(zombies);
                for (const ZombieSight& z : zombies) {
                    if (z.hp <= 0 || z.at.x > 8.5f) continue;
                    if (!aim || z.at.x < aim->x) aim = z.at;
                }
            }
            if (aim) {
                // Off the soldier's strip, and above the bottom panel where a touch is the
                // panel's.
                aim->x = std::max(aim->x, -5.8f);
                if (aim->x > -5.6f && aim->x < 3.2f) aim->y = std::max(aim->y, -3.2f);
                const engine::Vec2 at = WorldPoint::ToScreen(*aim);
                held ? engine::Input::InjectFingerMove(at) : engine::Input::InjectFingerDown(at);
                held = true;
            } else if (held) {
                engine::Input::InjectFingerUp(engine::Input::fingerPosition());
                held = false;
            }
            world.Step();
        }
        return false;
    }

    testing_support::TestWorld world;

private:
    GameServices* services_ = nullptr;
    std::string shape_;
};

// ---- the whole way ----------------------------------------------------------------------

TEST(Tutorial, ANewPlayerIsLedToAWonFirstLevelAndTheFirstGunWonEquippedAndThenItIsGone) {
    NewPlayer game(Shape({1920, 1080}));
    ASSERT_TRUE(game.tutorial()) << "a new player has the tutorial from the start";
    game.OpenTheMap();
    game.Follow(kFirstWay);
    // The grenade is thrown at the zombies; then the battle is the player's own.
    game.Play({"tap 1.0 -1.0", "press buCallSupport"});
    EXPECT_TRUE(game.services().tutorialGate().Allows()) << "no step holds the presses";
    ASSERT_TRUE(game.FightToTheEnd(240.0)) << "the first level is won";
    EXPECT_GE(game.player().GetTotalStar(), 1);
    // The victory stamps its stars and offers its gems; then on to the map.
    ASSERT_TRUE(game.WaitFor([&] { return game.ui().IsShowing(POP_UP::reward); }, 10.0));
    game.Play({"press buReceive", "press buContinue"});
    ASSERT_TRUE(game.WaitFor([&] { return game.On(SCENE::LevelSelection); }, 8.0));
    // The tutorial stays, pointing at nothing, until the armory gives the gun the victory won.
    ASSERT_TRUE(game.tutorial());
    EXPECT_TRUE(game.services().tutorialGate().Allows()) << "no step holds the presses";
    game.world.StepSeconds(1.0);
    game.Play({"press buButtonLevel#2", "press buStart"});
    game.Follow(kFirstGunWon);
    ASSERT_TRUE(game.WaitFor([&] { return game.On(SCENE::Gameplay); }, 8.0));
    game.world.Step(2);
    EXPECT_EQ(game.services().tutorialStarter().TutorialSystem(), nullptr)
        << "the tutorial is gone once it is done";
    // No tutorial answers the gate any more: every button acts freely.
    EXPECT_FALSE(game.TutorAnswers());
    EXPECT_TRUE(game.player().GetWeapon(Kinds::WEAPON::fn_p90)->bEquipped);
}

// The armory's sequence, for a new player who buys a gun on the first visit: the gun is
// announced, equipped where the hand points, and the battle started.
TEST(Tutorial, TheFirstBattleHoldsWhileAHintWaitsForItsPressAndGoesOnAtThePress) {
    NewPlayer game;
    game.OpenTheMap();
    // Up to the start target, which is shot with the battle running.
    game.Follow({kFirstWay.begin(), kFirstWay.begin() + 7});
    const BattleState* battle = game.services().battle();
    ASSERT_TRUE(battle);
    auto field = [&] {
        std::vector<ZombieSight> zombies;
        battle->ListZombies(zombies);
        std::string seen = "line " + std::to_string(battle->line()->hp);
        for (const ZombieSight& z : zombies)
            seen += "; " + std::to_string(z.at.x) + " " + std::to_string(z.at.y);
        return seen;
    };
    struct Hint {
        int step;
        const char* press;  // what ends it
    };
    for (const Hint& hint : {Hint{1, "press buResetGun"}, Hint{2, "press buCallSupport"},
                             Hint{3, "press grenade/buUse"}}) {
        const int step = hint.step;
        SCOPED_TRACE("step " + std::to_string(step));
        // The hint's own delay runs in game time: the battle goes on until it shows.
        ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::gameplay, step); }, 12.0));
        const float gameTime = engine::Time::time();
        const std::string before = field();
        game.world.StepSeconds(20.0);  // a slow reader
        EXPECT_EQ(engine::Time::time(), gameTime);
        EXPECT_EQ(field(), before) << "the zombies and the line wait";
        // A pause and a resume while the hint waits leave it waiting.
        if (step == 1) {
            game.Play({"press buPause", "press pause/buBack"});
            EXPECT_EQ(engine::Time::time(), gameTime);
            EXPECT_TRUE(game.Shows(TUTORIAL::gameplay, step));
        }
        game.Play({hint.press});
        EXPECT_GT(engine::Time::time(), gameTime) << "the press lets the battle go on";
        EXPECT_EQ(battle->status(), BattleState::GAME_STATUS::playing);
    }
}

TEST(Tutorial, AGunBoughtOnTheFirstVisitToTheArmoryIsEquippedWhereTheHandPoints) {
    NewPlayer game;
    game.OpenTheMap();
    game.Follow(std::vector<Move>(kFirstWay.begin(), kFirstWay.begin() + 5));
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::level_selection, 3); }, 8.0));
    game.world.Step(30);
    game.Play({"press buSkipTutorial"});
    game.player().iGem = 1000;
    // The shotgun's row, and its price paid: its unlock shows the reward popup in the armory.
    game.Play({"press buThis#2", "press buUnlockNow"});
    game.Follow({{TUTORIAL::weapon, 0, "buReceive"},
                 {TUTORIAL::weapon, 1, "buEquip#2"},
                 {TUTORIAL::weapon, 2, "buStart"}});
    EXPECT_TRUE(game.player().GetWeapon(Kinds::WEAPON::shotgun)->bEquipped);
    // The battle's own sequence follows.
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::gameplay, 0); }, 10.0));
}

// The hand and the bubble leave the button clear and stay on the screen whatever the
// window's shape: the first way at a 4:3 screen, a wide one and a small one.
TEST(Tutorial, AtEveryWindowShapeTheHintsLeaveTheirButtonsClear) {
    for (engine::PixelSize shape : {engine::PixelSize{1600, 1200}, engine::PixelSize{2560, 1080},
                                    engine::PixelSize{800, 450}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        testing_support::TestWorld::Options options;
        options.screen = shape;
        NewPlayer game(options);
        game.OpenTheMap();
        game.Follow(kFirstWay);
    }
}

// ---- the gate ---------------------------------------------------------------------------

TEST(Tutorial, APressOffTheStepsTargetDoesNothingAndTheOneOnItActsAndMovesOn) {
    NewPlayer game;
    game.OpenTheMap();
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::check_in, 0); }, 10.0));
    game.world.log().Clear();
    // The calendar's close button is guarded: refused, silently, and the calendar stays.
    game.Play({"press check_in/buClose", "press buNextPage"});
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::check_in));
    EXPECT_EQ(game.world.log().Count("WRONG POS"), 2u);
    EXPECT_FALSE(game.world.log().Contains("RIGHT POS"));
    EXPECT_TRUE(game.Shows(TUTORIAL::check_in, 0));
    EXPECT_EQ(game.player().iGem, 200);
    // The day's tile, under the target, takes its press and the step moves on.
    game.Play({"press buGetReward"});
    EXPECT_TRUE(game.world.log().Contains("RIGHT POS"));
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::reward));
    EXPECT_EQ(game.tutorial()->GetTutorial(TUTORIAL::check_in)->stepIndex, 1);

    // On the map, the gem counter and the side buttons wait for the level the hand shows.
    game.Follow({{TUTORIAL::check_in, 1, "buReceive"}});
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::level_selection, 0); }, 5.0));
    game.Play({"press buGem", "press buShop", "press buUpgrade"});
    EXPECT_FALSE(game.ui().AnyShowing());
    EXPECT_TRUE(game.On(SCENE::LevelSelection));
}

// The battle's keys go through the same gate: a key on the button the hand points at acts and
// moves the tutorial on; a key on another guarded button is refused.
TEST(Tutorial, InTheBattleAKeyPressesThePointedButtonAndMovesOnAndAnotherKeyIsRefused) {
    NewPlayer game;
    game.OpenTheMap();
    game.Follow(std::vector<Move>(kFirstWay.begin(), kFirstWay.begin() + 7));
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::gameplay, 1); }, 12.0));
    game.world.Step(30);
    game.world.log().Clear();
    game.Play({"key p"});
    EXPECT_TRUE(game.world.log().Contains("WRONG POS"));
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::pause)) << "the hand points at the reload button";
    EXPECT_TRUE(game.Shows(TUTORIAL::gameplay, 1));
    game.Play({"key r"});
    EXPECT_TRUE(game.world.log().Contains("RIGHT POS"));
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::gameplay, 2); }, 8.0));
    game.world.Step(30);
    game.Play({"key tab"});
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::gameplay, 3); }, 8.0));
    game.world.Step(30);
    game.Play({"key 1"});
    // The grenade is aimed; no step holds the presses any more.
    EXPECT_TRUE(game.WaitFor([&] { return game.services().tutorialGate().Allows(); }, 4.0));
}

// The calendar put away before its hint shows (Esc as it opens), and a new player back on a
// day whose check-in was already claimed: either way the level map's sequence points at level 1
// and the map answers the presses it asks for, never a map where every button is refused.
TEST(Tutorial, WithoutTheDaysCheckInTheMapsSequenceStillLeadsToLevelOne) {
    NewPlayer game;
    game.OpenTheMap();
    ASSERT_TRUE(game.WaitFor([&] { return game.ui().IsShowing(POP_UP::check_in); }, 10.0));
    ASSERT_FALSE(game.Shows(TUTORIAL::check_in, 0)) << "the hint came before the Esc";
    // At once, before the calendar's hint is due (a paced line would come as it shows).
    engine::Input::InjectKey(engine::Key::Escape, true);
    engine::Input::InjectKey(engine::Key::Escape, false);
    game.world.Step(2);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::check_in));
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::level_selection, 0); }, 5.0));
    game.world.Step(60);
    EXPECT_FALSE(game.Shows(TUTORIAL::check_in, 0)) << "the put-away calendar's hint came late";
    game.Follow({{TUTORIAL::level_selection, 0, "buButtonLevel#1"}});
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::level_selection, 1); }, 5.0));

    // Back to the menu and to the map again, as after a restart on the same day: nothing to
    // offer, and the map's sequence begins from its first step at once.
    game.services().reset().Reset();
    game.player().iCurrentDay = 0;
    const engine::Date today = engine::App::Today();
    game.player().iCheckInYear = today.year;
    game.player().iCheckInMonth = today.month;
    game.player().iCheckInDay = today.day;
    game.services().scenes().ChangeTo(SCENE::Menu);
    game.world.Step();
    game.OpenTheMap();
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::level_selection, 0); }, 10.0));
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::check_in));
    game.Follow({{TUTORIAL::level_selection, 0, "buButtonLevel#1"}});
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::level_selection, 1); }, 5.0));
}

TEST(Tutorial, AResetMidWayBringsAFreshTutorialAndASecondSystemLeavesTheLiveOneAnswering) {
    NewPlayer game;
    GameServices& services = game.services();
    engine::GameObject* first = services.tutorialStarter().TutorialSystem();
    ASSERT_TRUE(first);
    // A reset while the tutorial runs: the old system goes, a fresh one takes its place and
    // answers the gate in the same frame.
    game.OpenTheMap();
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::check_in, 0); }, 10.0));
    services.reset().Reset();
    services.scenes().ChangeTo(vocab::SceneChanger::SCENE::Menu);
    TutorialManager* fresh = game.tutorial();
    ASSERT_TRUE(fresh);
    EXPECT_NE(&fresh->gameObject(), first);
    game.world.Step();
    EXPECT_EQ(game.tutorial(), fresh);
    EXPECT_TRUE(game.TutorAnswers());
    EXPECT_TRUE(game.services().tutorialGate().Allows()) << "no step holds the presses";
    for (TUTORIAL kind : {TUTORIAL::check_in, TUTORIAL::level_selection, TUTORIAL::weapon,
                          TUTORIAL::gameplay, TUTORIAL::equip_fn90})
        EXPECT_EQ(fresh->GetTutorial(kind)->stepIndex, -1) << EnumName(kind);
    // And from the menu again, the check-in's step comes back.
    game.OpenTheMap();
    ASSERT_TRUE(game.WaitFor([&] { return game.Shows(TUTORIAL::check_in, 0); }, 10.0));

    // A second system made while one lives goes away and leaves the live one answering.
    engine::Instantiate(
        *engine::Resources::LoadPrefab(services.gameCatalogue().prefabTUTORIAL_SYSTEM));
    game.world.Step(2);
    EXPECT_EQ(game.tutorial(), fresh);
    EXPECT_TRUE(game.TutorAnswers());
}

// ---- skipping ----------------------------------------------------------------------------

TEST(Tutorial, EachSkippableStepOfTheFirstWaySkipsItsSequenceAndFreesTheButtons) {
    for (std::size_t stop = 0; stop < kFirstWay.size(); ++stop) {
        const Move& at = kFirstWay[stop];
        SCOPED_TRACE(std::string(EnumName(at.kind)) + " step " + std::to_string(at.step));
        NewPlayer game;
        game.OpenTheMap();
        game.Follow(
            std::vector<Move>(kFirstWay.begin(), kFirstWay.begin() + static_cast<long>(stop)));
        ASSERT_TRUE(game.WaitFor([&] { return game.Shows(at.kind, at.step); }, 12.0));
        game.world.Step(30);
        HintStep* hint = game.Pointing();
        // A step the player may not pass over has no skip button.
        auto* skip = testing_support::WidgetFinder::Find<engine::Button>(hint->gameObject(),
                                                                         "buSkipTutorial");
        if (!skip) continue;
        ASSERT_TRUE(skip->isActiveAndEnabled());
        game.Play({"press buSkipTutorial"});
        EXPECT_TRUE(game.tutorial()->GetTutorial(at.kind)->completed);
        EXPECT_TRUE(game.services().tutorialGate().Allows()) << "no step holds the presses";
        EXPECT_FALSE(game.Pointing());
        EXPECT_TRUE(game.services().tutorialGate().Allows());
    }
}

}  // namespace
}  // namespace game

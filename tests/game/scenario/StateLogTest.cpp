// The state log: the fields tests and bug reports read, null for the parts not running, and
// a line every so often of unscaled time and once at the end.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/FrameLoop.h"
#include "engine/core/World.h"
#include "game/battle/BattleState.h"
#include "game/scenario/ScenarioSession.h"
#include "game/scenario/ServicesView.h"
#include "game/scenario/StateLog.h"
#include "game/screens/PopupStack.h"
#include "tests/game/GameFixture.h"
#include "tests/support/StandInBattle.h"
#include "tests/support/StandInGameView.h"

namespace game {
namespace {

struct StateLogTest : ::testing::Test {
    GameFixture game;
    // Initialised from the fixture above it, so it must stay declared after it.
    std::filesystem::path file = game.world.dataFolder() / "state.jsonl";

    std::vector<std::string> Lines() {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(StateLogTest, ABattleShowsEveryFieldAndNoBattleShowsNulls) {
    game.Start();
    testing_support::StandInBattle battle;
    battle.shownWave = 2;
    battle.shownTotalWaves = 5;
    // Deliberately not the length of the list below, which holds two zombies: the log must take
    // "alive" from the battle's own count.
    battle.left = 7;
    // Numbers are written with at most three decimals and no trailing zeros: a third becomes 0.333
    // and -3.25 stays as it is.
    battle.target = engine::Vec2{-3.25f, 1.0f / 3.0f};
    battle.zombies.push_back({Kinds::ZOMBIE::zombie_1,
                              Kinds::ZOMBIE_STATUS::moving,
                              30.0f,
                              {7.0004f, -1.2f},
                              {},
                              0.0f,
                              false});
    // Rounding -0.0001 must give 0 and not -0, and 7.0004 above gives 7.
    battle.zombies.push_back({Kinds::ZOMBIE::boss_frog,
                              Kinds::ZOMBIE_STATUS::attack,
                              12.5f,
                              {-0.0001f, 2.0f},
                              {},
                              0.0f,
                              true});
    // The log carries the first two values, 512.5 and 1000. The share, 0.5125, is not among its
    // fields.
    battle.shownLine = LineSight{512.5f, 1000.0f, 0.5125f};
    testing_support::StandInGameView shown;
    shown.shownBattle = &battle;
    shown.windows = {{"pause", nullptr}, {"no\"te", nullptr}};  // written as JSON writes a quote
    shown.shownGems = 1234;
    game.world.engine().clock().SetTimeScale(0.5f);
    // One frame of 1/60 s has already run, so the unscaled time is 0.0167 + 1.5 = 1.517. The game
    // time gets only half of the new part: 0.0167 + 0.75 = 0.767. Setting the scale after these
    // steps would make the two equal.
    game.world.Step(90);  // 1.5 s more, at half speed
    std::string error;
    auto log = StateLog::Open(file, 1.0, shown, &error);
    ASSERT_TRUE(log) << error;
    std::string line;
    log->Compose(game.world.engine(), line);
    // The whole line is compared, so the order of the fields is fixed too; a new field has to be
    // added here.
    EXPECT_EQ(
        line,
        "{\"t\":1.517,\"gameTime\":0.767,\"timeScale\":0.5,\"scene\":\"\",\"status\":\"playing\","
        "\"wave\":2,\"totalWaves\":5,\"alive\":7,\"lineHp\":512.5,\"lineHpMax\":1000,"
        "\"gems\":1234,\"popups\":[\"pause\",\"no\\\"te\"],\"startTarget\":[-3.25,0.333],"
        "\"zombies\":[{\"kind\":\"zombie_1\",\"hp\":30,\"x\":7,\"y\":-1.2,\"state\":\"moving\"},"
        "{\"kind\":\"boss_frog\",\"hp\":12.5,\"x\":0,\"y\":2,\"state\":\"attack\"}]}");

    // The battle is over and the popups have gone.
    shown.shownBattle = nullptr;
    // An empty list of popups is still a list, so it is written as [], whereas the zombies become
    // null because there is no battle to ask.
    shown.windows.clear();
    game.world.Step();
    log->Compose(game.world.engine(), line);
    // The gems stay at 1234, as they do not depend on a battle. The closing brace in the fragment
    // also shows that the zombies end the line.
    EXPECT_NE(line.find("\"status\":null,\"wave\":null,\"totalWaves\":null,\"alive\":null,"
                        "\"lineHp\":null,\"lineHpMax\":null,\"gems\":1234,\"popups\":[],"
                        "\"startTarget\":null,\"zombies\":null}"),
              std::string::npos)
        << line;
}

// The game's own view: the battle the services say is running, the player's gems and the
// popups showing, the topmost last.
TEST_F(StateLogTest, TheGameIsReadThroughItsServices) {
    game.Start();
    testing_support::StandInBattle battle;
    battle.shownWave = 1;
    game.services().BattleBegins(battle);
    game.player().iGem = 77;
    game.services().popups().Show(PopupStack::POP_UP::setting);
    game.services().popups().Show(PopupStack::POP_UP::shop);
    // The view is made once and asked again at each Compose, so the end of the battle below shows
    // without a new view or a new log.
    ServicesView shown(game.services());
    std::string error;
    auto log = StateLog::Open(file, 1.0, shown, &error);
    ASSERT_TRUE(log) << error;
    std::string line;
    log->Compose(game.world.engine(), line);
    EXPECT_NE(line.find("\"wave\":1,"), std::string::npos) << line;
    // The setting popup was shown first and the shop over it, so the list runs from the bottom up.
    EXPECT_NE(line.find("\"gems\":77,\"popups\":[\"setting\",\"shop\"]"), std::string::npos)
        << line;
    game.services().BattleEnds(battle);
    log->Compose(game.world.engine(), line);
    EXPECT_NE(line.find("\"wave\":null,"), std::string::npos) << line;
}

TEST_F(StateLogTest, ALineEverySoOftenAndOneAtTheEnd) {
    struct Case {
        double every;
        double seconds;
        std::vector<std::string> times;
    };
    // With a line every 1 s and an end at 2.5 s there are lines at 1 and 2, then the closing one
    // at 2.5. In the second case the closing line would repeat the one at 1 s, so it must be left
    // out.
    const Case cases[] = {
        {1.0, 2.5, {"1", "2", "2.5"}},
        {0.5, 1.0, {"0.5", "1"}},  // the end falls on a line: written once
        {0.25, 0.6, {"0.25", "0.5", "0.6"}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so its clock and its data folder carry nothing over from the
        // case before.
        GameFixture fresh;
        ScenarioPlan plan;
        plan.stateLog = fresh.world.dataFolder() / "state.jsonl";
        plan.stateEvery = c.every;
        engine::FrameLimits limits;
        limits.seconds = c.seconds;
        limits.fixedStep = true;
        engine::FrameLoop loop(fresh.world.engine(), limits);
        std::string error;
        // Declared before the session that is given it, so it is destroyed after it.
        ServicesView shown(fresh.services());
        auto session = ScenarioSession::Start(fresh.world.engine(), loop, shown, plan, &error);
        ASSERT_TRUE(session) << error;
        loop.Run();
        // Called once the loop has stopped and before the file is opened for reading, since the
        // session itself is still alive at that point.
        session->Finish();
        std::ifstream in(*plan.stateLog);
        std::vector<std::string> times;
        for (std::string line; std::getline(in, line);) {
            // The key with its quotes and colon is four characters long. In a line that begins
            // {"t":2.5, the number starts at index 5 and the first comma is at 8, which leaves
            // "2.5". This relies on the time being the first field.
            std::size_t start = line.find("\"t\":") + 4;
            times.push_back(line.substr(start, line.find(',') - start));
        }
        EXPECT_EQ(times, c.times) << "every " << c.every;
    }
}

TEST_F(StateLogTest, AFileThatCannotBeWrittenIsSaidAtOnce) {
    std::string error;
    testing_support::StandInGameView shown;
    // The parent folders do not exist, and Open does not create them: it gives back nothing and
    // puts the reason in the error.
    EXPECT_FALSE(StateLog::Open(game.world.dataFolder() / "no" / "such" / "folder.jsonl", 1.0,
                                shown, &error));
    EXPECT_NE(error.find("cannot write the state log"), std::string::npos) << error;
}

}  // namespace
}  // namespace game

// The state log: the fields tests and bug reports read, null for the parts not running, and
// a line every so often of unscaled time and once at the end.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/FrameLoop.h"
#include "engine/core/World.h"
#include "game/scenario/ScenarioSession.h"
#include "game/scenario/StateLog.h"
#include "game/scenario/ScenarioLinks.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

// A stand-in for the battle, so that the slot's owner can go away.
class FakeBattle final : public engine::Component {};

struct StateLogTest : ::testing::Test {
    GameFixture game;
    std::filesystem::path file = game.world.dataFolder() / "state.jsonl";

    StateLinks& links() { return ScenarioLinks::Instance->LINKS; }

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
    engine::GameObject& owner = engine::CreateGameObject("Battle");
    links().battle =
        [self = engine::Ref<FakeBattle>(&owner.AddComponent<FakeBattle>())](BattleState& out) {
            if (!self) return false;
            out.status = "playing";
            out.wave = 2;
            out.totalWaves = 5;
            out.alive = 7;
            out.startTarget = engine::Vec2{-3.25f, 1.0f / 3.0f};
            out.zombies.push_back({"zombie_1", 30.0f, 7.0004f, -1.2f, "walking"});
            out.zombies.push_back({"boss\"1", 12.5f, -0.0001f, 2.0f, "attack"});
            return true;
        };
    links().line = [](LineState& out) {
        out = {512.5f, 1000.0f};
        return true;
    };
    links().popups = [](std::vector<PopupState>& out) {
        out.push_back({"pause", nullptr});
        out.push_back({"note", nullptr});
        return true;
    };
    game.player().iGem = 1234;
    game.world.engine().clock().SetTimeScale(0.5f);
    game.world.Step(90);  // 1.5 s more, at half speed
    std::string error;
    auto log = StateLog::Open(file, 1.0, &error);
    ASSERT_TRUE(log) << error;
    std::string line;
    log->Compose(game.world.engine(), line);
    EXPECT_EQ(
        line,
        "{\"t\":1.517,\"gameTime\":0.767,\"timeScale\":0.5,\"scene\":\"\",\"status\":\"playing\","
        "\"wave\":2,\"totalWaves\":5,\"alive\":7,\"lineHp\":512.5,\"lineHpMax\":1000,"
        "\"gems\":1234,\"popups\":[\"pause\",\"note\"],\"startTarget\":[-3.25,0.333],"
        "\"zombies\":[{\"kind\":\"zombie_1\",\"hp\":30,\"x\":7,\"y\":-1.2,\"state\":\"walking\"},"
        "{\"kind\":\"boss\\\"1\",\"hp\":12.5,\"x\":0,\"y\":2,\"state\":\"attack\"}]}");

    // The battle's object is gone though its slot was never emptied; the other parts too.
    engine::Destroy(&owner);
    links().line = nullptr;
    links().popups = nullptr;
    game.world.Step();
    log->Compose(game.world.engine(), line);
    EXPECT_NE(line.find("\"status\":null,\"wave\":null,\"totalWaves\":null,\"alive\":null,"
                        "\"lineHp\":null,\"lineHpMax\":null,\"gems\":1234,\"popups\":null,"
                        "\"startTarget\":null,\"zombies\":null}"),
              std::string::npos)
        << line;
}

TEST_F(StateLogTest, ALineEverySoOftenAndOneAtTheEnd) {
    struct Case {
        double every;
        double seconds;
        std::vector<std::string> times;
    };
    const Case cases[] = {
        {1.0, 2.5, {"1", "2", "2.5"}},
        {0.5, 1.0, {"0.5", "1"}},  // the end falls on a line: written once
        {0.25, 0.6, {"0.25", "0.5", "0.6"}},
    };
    for (const Case& c : cases) {
        GameFixture fresh;
        ScenarioPlan plan;
        plan.stateLog = fresh.world.dataFolder() / "state.jsonl";
        plan.stateEvery = c.every;
        engine::FrameLimits limits;
        limits.seconds = c.seconds;
        limits.fixedStep = true;
        engine::FrameLoop loop(fresh.world.engine(), limits);
        std::string error;
        auto session = ScenarioSession::Start(fresh.world.engine(), loop, plan, &error);
        ASSERT_TRUE(session) << error;
        loop.Run();
        session->Finish();
        std::ifstream in(*plan.stateLog);
        std::vector<std::string> times;
        for (std::string line; std::getline(in, line);) {
            std::size_t start = line.find("\"t\":") + 4;
            times.push_back(line.substr(start, line.find(',') - start));
        }
        EXPECT_EQ(times, c.times) << "every " << c.every;
    }
}

TEST_F(StateLogTest, AFileThatCannotBeWrittenIsSaidAtOnce) {
    std::string error;
    EXPECT_FALSE(
        StateLog::Open(game.world.dataFolder() / "no" / "such" / "folder.jsonl", 1.0, &error));
    EXPECT_NE(error.find("cannot write the state log"), std::string::npos) << error;
}

}  // namespace
}  // namespace game

/*
 * Turns the lines into one timed script, reads it with the game's own reader and runs a fixed-step
 * frame loop until its time limit. A script or session that fails to start fails the test before
 * any frame runs.
 */
#include "tests/game/ScriptLines.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/backend/FrameLoop.h"
#include "engine/core/Engine.h"
#include "game/scenario/ScenarioScript.h"
#include "game/scenario/ScenarioSession.h"
#include "game/scenario/ServicesView.h"

namespace game {

void PlayScriptLines(engine::Engine& engine, const GameServices& services,
                     const std::vector<std::string>& lines, double pace, double settle) {
    const double start = engine.clock().unscaledTime() + pace;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With the clock at 2.0 and a pace of 0.5, three lines fall at 2.5, 3.0 and 3.5, and the
        // limit below is 4.0 plus the settle time.
        text += "at " + ScenarioScript::FormatTime(start + pace * static_cast<double>(i)) + " " +
                lines[i] + "\n";
    }
    auto read = ScenarioScript::Read(text);
    ASSERT_TRUE(std::holds_alternative<Script>(read)) << text;
    ScenarioPlan plan;
    plan.script = std::get<Script>(read);
    engine::FrameLimits limits;
    limits.fixedStep = true;
    limits.seconds = start + pace * static_cast<double>(lines.size()) + settle;
    engine::FrameLoop loop(engine, limits);
    std::string error;
    ServicesView game(services);
    auto session = ScenarioSession::Start(engine, loop, game, std::move(plan), &error);
    ASSERT_TRUE(session) << error;
    loop.Run();
    session->Finish();
}

}  // namespace game

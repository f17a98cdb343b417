// Battles from the command line: played by a script to both of their ends, paused by a lost
// focus, paused and started again and replayed, and won by the bot.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "tests/game/cli/GameProgram.h"

namespace game {
namespace {

using testing_support::Exited;
using testing_support::ProgramEnd;
using testing_support::ProgramRun;
using testing_support::StateLine;
using testing_support::StateLines;
using States = std::vector<StateLine>;

bool AnyZombie(const StateLine& line, std::string_view state) {
    for (const StateLine& zombie : line["zombies"]) {
        if (zombie.value("state", "") == state) return true;
    }
    return false;
}

// A whole count: what the log writes as digits alone.
bool IsCount(const StateLine& value) {
    return value.is_number_integer() && value >= 0;
}

// The battle in the data folder `folder` ended once, as `ending` (the log's word for it),
// never as `other`, and stands paused on the ending's popup.
void ExpectEnding(const GameProgram& game, std::string_view folder, const States& states,
                  std::string_view ending, std::string_view other, std::string_view popup) {
    EXPECT_EQ(game.LinesLogged(folder, ending), 1) << game.Logged(folder);
    EXPECT_EQ(game.LinesLogged(folder, other), 0) << game.Logged(folder);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back()["status"], "pause") << states.back();
    EXPECT_EQ(states.back()["popups"], StateLine::array({popup})) << states.back();
}

// The inputs of a recording, as a plain script.
std::string InputsOf(const std::string& recording) {
    std::istringstream lines(recording);
    std::string inputs;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("at ")) inputs += line + "\n";
    }
    return inputs;
}

}  // namespace

// A battle started from the command line, paused, resumed and started again from its pause
// popup, replays from its recording to the same state log and the same last frame; the log
// shows the pause popup while it stands.
TEST(cli, battle_replay) {
    GameProgram game("battle_replay");
    game.Write("script.txt",
               "at 0.5 press buPause\n"
               "at 1 press pause/buBack\n"
               "at 1.5 press buPause\n"
               "at 2 press pause/buReplay\n"
               "at 3.5 quit\n");
    ASSERT_TRUE(Exited(
        game.Run({"--headless", "--scene", "Gameplay", "--level", "3", "--difficulty", "normal",
                  "--data-dir", game.Path("player"), "--script", game.Path("script.txt"),
                  "--record", game.Path("battle.txt"), "--state-log", game.Path("recorded.jsonl"),
                  "--state-every", "0.25", "--screenshot", game.Path("recorded.png")}),
        0))
        << "the recorded battle";
    const std::string recording = game.Read("battle.txt");
    EXPECT_NE(recording.find("#: level 3\n#: difficulty normal\n"), std::string::npos) << recording;
    const States states = game.States("recorded.jsonl");
    const auto paused = std::find_if(states.begin(), states.end(),
                                     [](const StateLine& line) { return line["t"] == 1; });
    ASSERT_NE(paused, states.end()) << "no state line at 1 s";
    EXPECT_EQ((*paused)["gameTime"], 0.533) << *paused;
    EXPECT_EQ((*paused)["timeScale"], 0) << *paused;
    EXPECT_EQ((*paused)["scene"], "Gameplay") << *paused;
    EXPECT_EQ((*paused)["popups"], StateLine::array({"pause"})) << *paused;

    ASSERT_TRUE(Exited(game.Run({"--headless", "--replay", game.Path("battle.txt"), "--data-dir",
                                 game.Path("replay"), "--state-log", game.Path("replayed.jsonl"),
                                 "--screenshot", game.Path("replayed.png")}),
                       0))
        << "the replay";
    EXPECT_EQ(game.Read("replayed.jsonl"), game.Read("recorded.jsonl")) << "the state logs differ";
    EXPECT_EQ(game.Read("replayed.png"), game.Read("recorded.png")) << "the last frames differ";
}

// A battle that loses the player pauses as its pause button pauses it, shows the pause popup,
// and stays paused when the player comes back until they resume it themselves; the state log
// shows the battle's own fields throughout (no wave yet, the start target standing, the line
// whole).
TEST(cli, battle_focus) {
    GameProgram game("battle_focus");
    game.Write("script.txt",
               "at 1 focus lost\n"
               "at 2 focus gained\n"
               "at 3 press pause/buBack\n"
               "at 4 quit\n");
    ASSERT_TRUE(Exited(game.Run({"--headless", "--scene", "Gameplay", "--level", "1", "--data-dir",
                                 game.Path("player"), "--script", game.Path("script.txt"),
                                 "--state-log", game.Path("state.jsonl"), "--state-every", "0.5"}),
                       0));
    const States lines = game.States("state.jsonl");
    ASSERT_EQ(lines.size(), 8u) << "eight state lines";
    struct Moment {
        std::size_t line;
        int timeScale;
        std::string status;
        StateLine popups;
    };
    for (const Moment& m : {Moment{1, 1, "playing", StateLine::array()},
                            Moment{2, 0, "pause", StateLine::array({"pause"})},
                            Moment{5, 0, "pause", StateLine::array({"pause"})},
                            Moment{6, 1, "playing", StateLine::array()}}) {
        const StateLine& line = lines[m.line];
        SCOPED_TRACE("state line " + std::to_string(m.line) + ": " + line.dump());
        EXPECT_EQ(line["timeScale"], m.timeScale);
        EXPECT_EQ(line["scene"], "Gameplay");
        EXPECT_EQ(line["status"], m.status);
        EXPECT_EQ(line["wave"], -1);
        EXPECT_EQ(line["totalWaves"], 2);
        EXPECT_EQ(line["alive"], 0);
        EXPECT_TRUE(IsCount(line["lineHp"]));
        EXPECT_TRUE(IsCount(line["lineHpMax"]));
        EXPECT_TRUE(IsCount(line["gems"]));
        EXPECT_EQ(line["popups"], m.popups);
        EXPECT_EQ(line["startTarget"], StateLine::array({3.4, -0.4}));
        EXPECT_EQ(line["zombies"], StateLine::array());
    }
}

// Level 1 played from the command line to both of its ends by a script alone. Shooting only the
// start target loses: the first wave walks to the line and strikes it until it falls, and the
// game over comes once, with its popup. The inputs of a battle the bot won, played again as a
// plain script on the same seed from a new player's save, win it: the victory comes once, after
// the second wave, with its popup; and the bot's own recording replays to the same state log.
TEST(cli, battle_ends) {
    GameProgram game("battle_ends");
    game.Write("lose.txt", "at 0.5 tap 3.4 -0.4\nat 120 quit\n");
    ProgramRun losing = game.Start({"--headless", "--scene", "Gameplay", "--level", "1", "--seed",
                                    "3", "--data-dir", game.Path("lose"), "--script",
                                    game.Path("lose.txt"), "--state-log", game.Path("lose.jsonl")});
    ProgramRun bot =
        game.Start({"--autoplay", "--headless", "--level", "1", "--difficulty", "easy", "--seed",
                    "7", "--today", "2026-12-23", "--data-dir", game.Path("bot"), "--record",
                    game.Path("bot.txt"), "--state-log", game.Path("bot.jsonl")});

    const ProgramEnd lost = losing.Finish();
    ASSERT_TRUE(Exited(lost, 0)) << "the lost battle";
    const States lose = game.States("lose.jsonl");
    ASSERT_FALSE(lose.empty());
    EXPECT_EQ(lose.front()["wave"], -1) << lose.front();
    EXPECT_TRUE(lose.front()["startTarget"].is_null()) << "the shot did not take the start target";
    EXPECT_TRUE(StateLines::Any(lose, [](const StateLine& l) {
        return l["wave"] == 0 && AnyZombie(l, "moving");
    })) << "the first wave did not walk to the line";
    EXPECT_TRUE(StateLines::Any(lose, [](const StateLine& l) {
        return AnyZombie(l, "attack") && l["lineHp"] > 0 && l["lineHpMax"] == 600;
    })) << "the first wave did not strike the line while it stood";
    EXPECT_EQ(lose.back()["lineHp"], 0) << "the line still stands at the end";
    ExpectEnding(game, "lose", lose, "GAME OVER", "VICTORY", "gameover");

    const ProgramEnd won = bot.Finish();
    ASSERT_TRUE(Exited(won, 0)) << "the bot's battle to take the inputs from";
    ASSERT_NE(won.out.find(": victory after "), std::string::npos) << won.out;
    // The bot's finger comes in while a frame runs and takes effect in the next: its recording
    // replays to the very same battle.
    ProgramRun replay =
        game.Start({"--headless", "--replay", game.Path("bot.txt"), "--data-dir",
                    game.Path("replay"), "--state-log", game.Path("replayed.jsonl")});
    game.Write("win.txt", InputsOf(game.Read("bot.txt")));
    ProgramRun winning =
        game.Start({"--headless", "--scene", "Gameplay", "--level", "1", "--difficulty", "easy",
                    "--seed", "7", "--today", "2026-12-23", "--data-dir", game.Path("win"),
                    "--script", game.Path("win.txt"), "--state-log", game.Path("win.jsonl")});

    EXPECT_TRUE(Exited(replay.Finish(), 0)) << "the bot's battle replayed";
    EXPECT_EQ(game.Read("replayed.jsonl"), game.Read("bot.jsonl"))
        << "the bot's battle replays otherwise";

    const ProgramEnd scripted = winning.Finish();
    ASSERT_TRUE(Exited(scripted, 0)) << "the won battle";
    const States win = game.States("win.jsonl");
    EXPECT_TRUE(StateLines::Any(win, [](const StateLine& l) {
        return l["wave"] == 1 && l["totalWaves"] == 2 && l["alive"] >= 1;
    })) << "the second wave never came";
    ExpectEnding(game, "win", win, "VICTORY", "GAME OVER", "victory");
}

// A new player's first battle played by the bot, headless, from an empty data folder: it
// wins level 1 on easy, tells so in its one line, quits with 0, the state log ends on the
// victory popup over a line still standing, and the save keeps the star.
TEST(cli, autoplay_wins_level_1) {
    GameProgram game("autoplay_wins_level_1");
    const ProgramEnd end =
        game.Run({"--autoplay", "--headless", "--level", "1", "--difficulty", "easy", "--seed", "7",
                  "--data-dir", game.Path("data"), "--state-log", game.Path("state.jsonl")});
    ASSERT_TRUE(Exited(end, 0)) << "the bot's run";
    EXPECT_TRUE(std::regex_match(
        end.out, std::regex("\\s*lastline: autoplay level 1 difficulty easy: victory after "
                            "[0-9]+\\.[0-9] s, line [0-9]+/[0-9]+, stars 1\\s*")))
        << "the bot did not tell a victory in one line:\n"
        << end.out;
    const States states = game.States("state.jsonl");
    ASSERT_FALSE(states.empty());
    EXPECT_GE(states.back()["lineHp"], 1) << states.back();
    EXPECT_EQ(states.back()["popups"], StateLine::array({"victory"})) << states.back();
    EXPECT_EQ(game.Saved("data").Stars(), std::vector<int>{1}) << "the save holds level 1's star";
}

}  // namespace game

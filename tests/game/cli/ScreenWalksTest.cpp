// Walks through the screens as a script plays them on the real program, headless: the way
// from the menu into a battle and back, a new player led by the tutorial, a visit to the
// armory and the gem offers on the test services.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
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

// A screen and the popups over it.
StateLine Step(StateLine scene, StateLine popups) {
    return StateLine::array({std::move(scene), std::move(popups)});
}

// The steps as one text, for a failure's message.
std::string Went(const States& steps) {
    std::string text;
    for (const StateLine& step : steps)
        text += step.dump() + "\n";
    return text;
}

bool Has(const States& steps, const StateLine& step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// The lines of the error stream that say `text`.
std::string LinesSaying(const std::string& err, std::string_view text) {
    std::istringstream lines(err);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(text) != std::string::npos) found += line + "\n";
    }
    return found;
}

}  // namespace

// The way through the screens: the menu's play button once its bar is full, the level map
// with the day's check-in put away, level 1 into the armory, a battle paused with Esc and left
// for the level map from its pause popup, where the day put away is not offered again (it was
// claimed as it was offered), the settings on the map and back to the menu. The state log shows
// each screen and popup in turn, the run ends on the menu, and no screen on the way names a
// picture the game lacks. The player has won a level already: a new player's way is the
// tutorial's (cli.tutorial).
TEST(cli, screen_flow) {
    GameProgram game("screen_flow");
    ASSERT_TRUE(game.ReturningPlayer("player"));
    game.Write("script.txt",
               "at 5.5 press buPlay\n"
               "at 7 press buClose\n"  // the day's check-in, put away
               "at 7.5 press buButtonLevel#1\n"
               "at 8 press buStart\n"    // the level map: into the armory
               "at 9.5 press buStart\n"  // the armory: into the battle
               "at 11.5 key escape\n"    // the battle pauses
               "at 12 press pause/buLevelSelection\n"
               "at 14.5 press buSetting\n"
               "at 15 key escape\n"    // the settings close
               "at 15.5 key escape\n"  // the level map's way back to the menu
               "at 17 quit\n");
    const ProgramEnd end = game.Run({"--headless", "--data-dir", game.Path("player"), "--script",
                                     game.Path("script.txt"), "--state-log",
                                     game.Path("state.jsonl"), "--state-every", "0.5"});
    ASSERT_TRUE(Exited(end, 0)) << "the scripted run";
    EXPECT_EQ(LinesSaying(end.err, "has no sprite"), "")
        << "the screens name pictures the game does not have";

    const States steps = StateLines::Steps(game.States("state.jsonl"), [](const StateLine& l) {
        return Step(l["scene"], l["popups"]);
    });
    for (const StateLine& step :
         {Step("Menu", StateLine::array()), Step("LevelSelection", StateLine::array({"check_in"})),
          Step("LevelSelection", StateLine::array()), Step("Weapon", StateLine::array()),
          Step("LevelSelection", StateLine::array({"setting"}))})
        EXPECT_TRUE(Has(steps, step)) << "the run never showed " << step << "; it went:\n"
                                      << Went(steps);
    // The day put away was claimed as it was offered: back on the map, it is not offered again.
    const auto paused =
        std::find(steps.begin(), steps.end(), Step("Gameplay", StateLine::array({"pause"})));
    EXPECT_TRUE(paused != steps.end() &&
                std::find(paused, steps.end(),
                          Step("LevelSelection", StateLine::array({"check_in"}))) == steps.end())
        << "the day put away was offered again; the run went:\n"
        << Went(steps);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), Step("Menu", StateLine::array()))
        << "the run did not end on the menu; it went:\n"
        << Went(steps);
}

// A brand-new player's first start: the menu's play button, and then only what the tutorial's
// hand points at, by name or by a tap where it points: the day's check-in and its reward,
// level 1 on easy, the armory's start, the start target, the reload button, the supports and a
// grenade. A press the hint does not ask for (the calendar's close button) is refused and
// changes nothing. The battle is started by the tap on the target, and after the last hint the
// battle's buttons act freely. Eight of the nine presses go through the gate (the grenade's own
// button is not a guarded one).
TEST(cli, tutorial) {
    GameProgram game("tutorial");
    game.Write("script.txt",
               "at 5.5 press buPlay\n"
               "at 7.3 press check_in/buClose\n"  // refused: the hand points at the day's tile
               "at 7.6 press buGetReward\n"
               "at 8.5 press buReceive\n"
               "at 9.5 press buButtonLevel#1\n"
               "at 10.5 press buEasy\n"
               "at 11.5 press buStart\n"  // the level map: into the armory
               "at 13.5 press buStart\n"  // the armory: into the battle
               "at 16.5 tap 3.4 -0.4\n"   // the start target
               "at 21 press buResetGun\n"
               "at 22 press buCallSupport\n"
               "at 23 press grenade/buUse\n"
               "at 23.5 tap 1 -1\n"           // the grenade, thrown
               "at 24 press buCallSupport\n"  // free: no hint shows any more
               "at 25 quit\n");
    const ProgramEnd end = game.Run({"--headless", "--seed", "7", "--data-dir", game.Path("player"),
                                     "--script", game.Path("script.txt"), "--state-log",
                                     game.Path("state.jsonl"), "--state-every", "0.25"});
    ASSERT_TRUE(Exited(end, 0)) << "the scripted run";
    EXPECT_EQ(game.LinesLogged("player", "RIGHT POS"), 8) << "guarded presses let through";
    EXPECT_EQ(game.LinesLogged("player", "WRONG POS"), 1)
        << "presses refused (one made off the hints)";

    const States lines = game.States("state.jsonl");
    EXPECT_TRUE(StateLines::Any(lines, [](const StateLine& l) {
        return l["t"] >= 7.5 && l["t"] < 7.6 && l["popups"] == StateLine::array({"check_in"});
    })) << "the refused close button put the calendar away";
    EXPECT_TRUE(StateLines::Any(lines, [](const StateLine& l) {
        return l["scene"] == "Gameplay" && l["wave"].is_number_integer() && l["wave"] >= 0 &&
               l["startTarget"].is_null();
    })) << "the tap on the start target did not start the battle";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["scene"], "Gameplay") << lines.back();
    EXPECT_EQ(lines.back()["status"], "playing") << lines.back();
}

// A player with gems walks into the armory: buys a shotgun outright, upgrades it, buys shells
// and equips it; buys the metal barricade, upgrades it and puts it in the line; buys a big
// bomb; then starts the battle chosen on the map. The save the battle starts from holds each
// of them as bought, and the battle is the one chosen.
TEST(cli, armory_visit) {
    GameProgram game("armory_visit");
    // One level won (no tutorial), level 6 on normal chosen on the map, 2000 gems.
    game.Write(
        "seed.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData>\n"
        "  <CURRENT_DIFFICUFT>normal</CURRENT_DIFFICUFT>\n  <iCurrentLevel>5</iCurrentLevel>\n"
        "  <iGem>2000</iGem>\n  <LIST_STAR><int>1</int></LIST_STAR>\n</ThePlayerData>\n");
    ASSERT_TRUE(game.StartAndImport("player", game.Path("seed.xml")));
    game.Write("script.txt",
               "at 0.5 press buReceive\n"  // the P90, won with the first level, is announced
               "at 1 press buThis#2\n"     // the shotgun
               "at 1.25 press buUnlockNow\n"
               "at 1.75 press buReceive\n"
               "at 2 press buUpgrade\n"
               "at 2.25 press buBuyAmmo\n"  // 30 shells
               "at 2.5 press buEquip#2\n"
               "at 3 press buPanel#2\n"
               "at 3.25 press buThis#2\n"  // the metal barricade
               "at 3.5 press buUnlockNow\n"
               "at 4 press buReceive\n"
               "at 4.25 press buUpgrade\n"
               "at 4.5 press buEquip#2\n"
               "at 5 press buPanel#3\n"
               "at 5.25 press buThis#4\n"  // the big bomb
               "at 5.5 press buBuy\n"
               "at 6 press buStart\n"
               "at 8 quit\n");
    ASSERT_TRUE(Exited(game.Run({"--headless", "--scene", "Weapon", "--data-dir",
                                 game.Path("player"), "--script", game.Path("script.txt"),
                                 "--state-log", game.Path("state.jsonl"), "--state-every", "0.5"}),
                       0))
        << "the armory visit";
    const States lines = game.States("state.jsonl");
    ASSERT_FALSE(lines.empty());
    const StateLine& last = lines.back();
    // Level 6 comes in three waves.
    EXPECT_EQ(last["scene"], "Gameplay") << last;
    EXPECT_EQ(last["status"], "playing") << last;
    EXPECT_EQ(last["totalWaves"], 3) << last;
    ASSERT_TRUE(last["gems"].is_number_integer()) << last;
    const int gems = last["gems"].get<int>();
    EXPECT_LT(gems, 2000) << "nothing was paid";

    const SaveDocument save = game.Saved("player");
    EXPECT_EQ(save.Field("CURRENT_DIFFICUFT"), "normal");
    EXPECT_EQ(save.Field("bFirstGame"), "false");
    EXPECT_EQ(save.Field("iCurrentLevel"), "5");
    EXPECT_EQ(save.Number("iGem"), gems);
    EXPECT_TRUE(save.Holds("LIST_WEAPON", "eWeapon", "shotgun",
                           {{"eLevel", "level_2"},
                            {"bUnlocked", "true"},
                            {"bEquiped", "true"},
                            {"iCurrentAmmo", "230"}}));
    EXPECT_TRUE(save.Holds("LIST_DEFENSE", "eDefense", "metal",
                           {{"eLevel", "level_2"},
                            {"bDefault", "false"},
                            {"bUnlocked", "true"},
                            {"bEquiped", "true"}}));
    EXPECT_TRUE(save.Holds("LIST_SUPPORT", "_support", "big_bomb", {{"iCurrentValue", "2"}}));
}

// The gem offers on the test services: the gem counter opens the shop, a pack is bought through
// the test store, the free-gem video is watched and its gems taken. The state log shows each
// window in turn and the gems rising, the save holds them, and the recorded run replays to the
// same state log. A store that declines changes nothing. The player has won a level, so no
// tutorial step holds the buttons.
TEST(cli, shop_flow) {
    GameProgram game("shop_flow");
    game.Write("script.txt",
               "at 2 press check_in/buClose\n"  // the map offers the day's check-in first
               "at 2.5 press buGem\n"
               "at 3 press pack_2/buBuy\n"  // the test store asks, and approves a second later
               "at 5.5 press buThis\n"      // the free-gem video: five seconds
               "at 11.5 press buReceive\n"
               "at 12 press shop/buBack\n"
               "at 12.5 quit\n");
    // The purchase approved and the same purchase declined, each a player of its own, at once.
    auto play = [&](const std::string& player, std::vector<std::string> answers) {
        EXPECT_TRUE(game.ReturningPlayer(player));
        std::vector<std::string> arguments{
            "--headless",      "--scene",  "LevelSelection",       "--data-dir",
            game.Path(player), "--script", game.Path("script.txt")};
        arguments.insert(arguments.end(), answers.begin(), answers.end());
        return game.Run(arguments);
    };
    auto approving =
        std::async(std::launch::async, play, "player",
                   std::vector<std::string>{"--ads", "finish", "--store", "approve", "--state-log",
                                            game.Path("state.jsonl"), "--state-every", "0.25",
                                            "--record", game.Path("recording.txt")});
    auto declining =
        std::async(std::launch::async, play, "declined",
                   std::vector<std::string>{"--store", "decline", "--state-log",
                                            game.Path("declined.jsonl"), "--seconds", "5"});
    auto gemsAndWindows = [](const StateLine& l) {
        return StateLine::array({l["gems"], l["popups"]});
    };

    ASSERT_TRUE(Exited(approving.get(), 0)) << "the approved purchase";
    const States went = StateLines::Steps(game.States("state.jsonl"), gemsAndWindows);
    for (const StateLine& step : {StateLine::array({200, StateLine::array({"shop"})}),
                                  StateLine::array({200, StateLine::array({"shop", "TestStore"})}),
                                  StateLine::array({420, StateLine::array({"shop"})}),
                                  StateLine::array({420, StateLine::array({"shop", "TestVideo"})}),
                                  StateLine::array({420, StateLine::array({"shop", "reward"})}),
                                  StateLine::array({440, StateLine::array({"shop"})}),
                                  StateLine::array({440, StateLine::array()})})
        EXPECT_TRUE(Has(went, step)) << "the run never showed " << step << "; it went:\n"
                                     << Went(went);
    const std::string recording = game.Read("recording.txt");
    EXPECT_NE(recording.find("#: ads finish\n#: store approve\n"), std::string::npos)
        << "the recording forgot how the test services answered:\n"
        << recording;
    ProgramRun replay = game.Start({"--headless", "--replay", game.Path("recording.txt"),
                                    "--state-log", game.Path("replayed.jsonl")});
    ProgramRun check = game.Start({"save", "check", "--data-dir", game.Path("player")});

    ASSERT_TRUE(Exited(declining.get(), 0)) << "the declined purchase";
    const States declined = StateLines::Steps(game.States("declined.jsonl"), gemsAndWindows);
    EXPECT_TRUE(StateLines::Any(declined,
                                [](const StateLine& step) {
                                    return step[1] == StateLine::array({"shop", "TestStore"});
                                }))
        << "the store never asked; it went:\n"
        << Went(declined);
    EXPECT_FALSE(StateLines::Any(declined, [](const StateLine& step) { return step[0] == 420; }))
        << "a declined purchase paid; it went:\n"
        << Went(declined);
    ProgramRun checkDeclined = game.Start({"save", "check", "--data-dir", game.Path("declined")});

    EXPECT_TRUE(Exited(replay.Finish(), 0)) << "the replay";
    EXPECT_EQ(game.Read("replayed.jsonl"), game.Read("state.jsonl")) << "the replay differs";
    EXPECT_NE(check.Finish().out.find("440 gems"), std::string::npos)
        << "the save does not hold the gems";
    EXPECT_NE(checkDeclined.Finish().out.find("200 gems"), std::string::npos)
        << "a declined purchase changed the save";
}

}  // namespace game

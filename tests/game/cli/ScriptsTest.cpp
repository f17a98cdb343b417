// The scenario runner through the program: bad scripts refused, recordings replayed, in a
// headless run and in a window.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>

#include "tests/game/cli/GameProgram.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing_support::Exited;
using testing_support::ProgramEnd;
using testing_support::ProgramRun;

struct Refusal {
    std::string mentions;
    std::vector<std::pair<std::string, std::string>> files;  // written where it runs
    std::vector<std::string> arguments;
};

bool Holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// A bad script line, a bad recording or a flag that does not fit stops the run before it
// starts: exit code 2 and one line naming the file, the line and what is wrong.
TEST(cli, script_errors) {
    GameProgram game("script_errors");
    const std::vector<std::pair<std::string, std::string>> shortRecording{
        {"short-recording.txt", "#: version 0.1.0\n#: today 2031-01-01\n"}};
    const std::vector<Refusal> refusals{
        {"bad.txt:3: tap takes X Y in world units",
         {{"bad.txt", "# presses\nat 1 press buPause\nat 2 tap 1\n"}},
         {"--headless", "--script", "bad.txt", "--data-dir", "data"}},
        {"late.txt:2: the time 1 comes before 2 of line 1",
         {{"late.txt", "at 2 up\nat 1 up\n"}},
         {"--headless", "--script", "late.txt", "--data-dir", "data"}},
        {"--script: cannot open missing.txt",
         {},
         {"--headless", "--script", "missing.txt", "--data-dir", "data"}},
        {"broken-recording.txt:5: the frames \"0.1*0\"",
         {{"broken-recording.txt",
           "#: version 0.1.0\n#: seed 1\n#: today 2031-01-01\n"
           "#: scene Sandbox\n#: frames 0.1*0\n"}},
         {"--headless", "--replay", "broken-recording.txt", "--data-dir", "data"}},
        {"short-recording.txt: the recording has no '#: seed' line",
         shortRecording,
         {"--headless", "--replay", "short-recording.txt", "--data-dir", "data"}},
        {"--replay runs headless",
         shortRecording,
         {"--replay", "short-recording.txt", "--data-dir", "data"}},
        {"--seed does not go with --replay",
         {},
         {"--headless", "--replay", "x.txt", "--seed", "1", "--data-dir", "data"}},
        {"--state-every needs --state-log",
         {},
         {"--headless", "--state-every", "2", "--data-dir", "data"}},
        {"--today needs a date written YYYY-MM-DD, not '2031-02-30'",
         {},
         {"--today", "2031-02-30"}},
    };
    // Each in a folder of its own, all at once.
    std::vector<ProgramRun> runs;
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        const std::string folder = "case-" + std::to_string(i + 1);
        fs::create_directories(game.Path(folder));
        for (const auto& [name, text] : refusals[i].files)
            game.Write(folder + "/" + name, text);
        runs.push_back(game.Start(refusals[i].arguments, {.directory = game.Path(folder)}));
    }
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        SCOPED_TRACE(refusals[i].mentions);
        ProgramEnd end = runs[i].Finish();
        EXPECT_EQ(end.exitCode, 2) << end.err;
        EXPECT_EQ(end.ErrLines(), 1) << end.err;
        EXPECT_TRUE(Holds(end.err, refusals[i].mentions)) << end.err;
        EXPECT_FALSE(fs::exists(game.Path("case-" + std::to_string(i + 1) + "/data")))
            << "the refused run made its data folder";
    }
}

// A recorded run replays to the same state log line for line and to the same last frame, from
// the save it began with, and never touches a player's own save: not the default data folder
// (a temporary one is made and removed), and not a folder named with --data-dir that holds a
// game already.
TEST(cli, record_replay) {
    GameProgram game("record_replay");
    fs::create_directories(game.Path("tmp"));
    fs::create_directories(game.Path("home/lastline"));
    const ProgramRun::Options home{
        .environment = {{"TMPDIR", game.Path("tmp")}, {"XDG_DATA_HOME", game.Path("home")}}};

    // The player: a save of their own with something in it, in the default folder too.
    ASSERT_TRUE(Exited(
        game.Run({"--headless", "--frames", "5", "--data-dir", game.Path("player")}, home), 0));
    for (const char* file : {"PlayerData.xml", "settings"})
        fs::copy_file(game.Path("player/") + file, game.Path("home/lastline/") + file);
    const std::string playerSave = game.Read("player/PlayerData.xml");

    // Buttons, a drag on the list, keys, focus, and a state line every quarter second.
    game.Write("script.txt",
               "at 0.2 press Button\n"
               "at 0.4 press Row#3\n"
               "at 0.6 tap 2 -1\n"
               "at 0.8 down 5.5 -1\nat 0.9 move 5.5 1.5\nat 1.0 move 5.5 2.5\nat 1.1 up\n"
               "at 1.3 key space\n"
               "at 1.5 focus lost\nat 1.7 focus gained\n"
               "at 2.1 press Row#6\n"
               "at 2.5 quit\n");
    ASSERT_TRUE(Exited(
        game.Run({"--headless", "--scene", "Sandbox", "--data-dir", game.Path("player"), "--script",
                  game.Path("script.txt"), "--today", "2031-05-06", "--state-log",
                  game.Path("recorded.jsonl"), "--state-every", "0.25", "--record",
                  game.Path("recording.txt"), "--screenshot", game.Path("recorded.png")},
                 home),
        0))
        << "the recorded run";
    const std::string recording = game.Read("recording.txt");
    for (const char* kept : {"#: today 2031-05-06", "#: scene Sandbox", "#: state-every 0.25",
                             "#: save   <iGem>200</iGem>", "#: settings i firsttime 1",
                             "\nat 0.6 tap 2 -1\n", "\nat 2.5 quit\n"})
        EXPECT_TRUE(Holds(recording, kept)) << "the recording has no '" << kept << "':\n"
                                            << recording;
    const std::vector<testing_support::StateLine> states = game.States("recorded.jsonl");
    ASSERT_EQ(states.size(), 10u) << "ten state lines";
    EXPECT_EQ(states.front()["t"], 0.25);
    EXPECT_EQ(states.front()["scene"], "Sandbox");
    EXPECT_TRUE(states.front()["status"].is_null());

    // In a temporary folder (the player's default folder is left alone, the folder goes
    // after), in an empty folder of one's own (which keeps what the replay did), and never
    // over a game's own folder; all three at once.
    const std::string homeSave = game.Read("home/lastline/PlayerData.xml");
    ProgramRun inTemporary =
        game.Start({"--headless", "--replay", game.Path("recording.txt"), "--state-log",
                    game.Path("replayed.jsonl"), "--screenshot", game.Path("replayed.png")},
                   home);
    ProgramRun inFresh =
        game.Start({"--headless", "--replay", game.Path("recording.txt"), "--data-dir",
                    game.Path("fresh"), "--state-log", game.Path("again.jsonl")},
                   home);
    ProgramRun overPlayer = game.Start(
        {"--headless", "--replay", game.Path("recording.txt"), "--data-dir", game.Path("player")},
        home);

    EXPECT_TRUE(Exited(inTemporary.Finish(), 0)) << "the replay";
    EXPECT_EQ(game.Read("replayed.jsonl"), game.Read("recorded.jsonl")) << "the state logs differ";
    EXPECT_EQ(game.Read("replayed.png"), game.Read("recorded.png")) << "the last frames differ";

    EXPECT_TRUE(Exited(inFresh.Finish(), 0)) << "the replay in a folder of its own";
    EXPECT_EQ(game.Read("again.jsonl"), game.Read("recorded.jsonl"))
        << "the state logs in a given folder differ";
    EXPECT_TRUE(fs::exists(game.Path("fresh/PlayerData.xml"))) << "the replay kept no save";

    ProgramEnd refused = overPlayer.Finish();
    EXPECT_EQ(refused.exitCode, 2) << refused.err;
    EXPECT_TRUE(Holds(refused.err, "a replay never writes among a game's files")) << refused.err;
    EXPECT_EQ(game.Read("player/PlayerData.xml"), playerSave);

    EXPECT_EQ(game.Read("home/lastline/PlayerData.xml"), homeSave)
        << "the replay touched the default folder";
    EXPECT_TRUE(fs::is_empty(game.Path("tmp"))) << "the replay left its temporary folder behind";
}

// The frames a recording's "#: frames" lines hold.
long long FramesHeld(const std::string& recording) {
    long long frames = 0;
    std::istringstream lines(recording);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("#: frames")) continue;
        std::istringstream words(line.substr(9));
        for (std::string word; words >> word;) {
            std::size_t star = word.find('*');
            frames += star == std::string::npos ? 1 : std::stoll(word.substr(star + 1));
        }
    }
    return frames;
}

// A recording cut by a kill while it records (the recorder writes as it goes) still replays
// every frame it holds; one cut short of its frames line (a copy cut before its end, its save
// cut mid-document) is refused in one line.
TEST(cli, a_killed_recording_replays_what_it_holds) {
    GameProgram game("a_killed_recording_replays_what_it_holds");
    const ProgramEnd killed = game.Run({"--headless", "--seconds", "100000000", "--data-dir",
                                        game.Path("player"), "--record", game.Path("killed.txt")},
                                       {.timeout = std::chrono::seconds(2)});
    ASSERT_TRUE(killed.timedOut) << "the recorded run ended before it was killed";
    const std::string recording = game.Read("killed.txt");
    const long long held = FramesHeld(recording);
    ASSERT_GT(held, 0) << recording.substr(0, 2000);
    EXPECT_FALSE(Holds(recording, " quit\n")) << "a killed run wrote its end";

    const ProgramEnd replayed = game.Run(
        {"--headless", "--replay", game.Path("killed.txt"), "--data-dir", game.Path("replay")});
    EXPECT_TRUE(Exited(replayed, 0)) << "the killed recording";
    EXPECT_TRUE(Holds(replayed.out, "ran " + std::to_string(held) + " frames")) << replayed.out;

    game.Write("cut.txt", recording.substr(0, recording.find("#: frames")));
    const ProgramEnd cut =
        game.Run({"--headless", "--replay", game.Path("cut.txt"), "--data-dir", game.Path("cut")});
    EXPECT_EQ(cut.exitCode, 2);
    EXPECT_EQ(cut.ErrLines(), 1) << cut.err;
    EXPECT_TRUE(Holds(cut.err, "cut.txt: the recording has no '#: frames' line: it is cut short"))
        << cut.err;
}

// A run with no player at the screen never starts anything outside the game: the menu's and
// the settings' links pressed by a headless script, by the same script in a window, and by
// the replay of its recording are logged as what would open, and the desktop's opener (here
// one that leaves a mark) is never run.
TEST(cli, links_stay_inside_a_run_without_a_player) {
    GameProgram game("links_stay_inside_a_run_without_a_player");
    fs::create_directories(game.Path("bin"));
    game.Write("bin/xdg-open", "#!/bin/sh\necho \"$@\" >>\"$(dirname \"$0\")/opened.txt\"\n");
    fs::permissions(game.Path("bin/xdg-open"), fs::perms::owner_all);
    const ProgramRun::Options opener{
        .environment = {{"PATH", game.Path("bin") + ":" + std::getenv("PATH")},
                        {"SDL_VIDEODRIVER", "offscreen"}}};
    game.Write("links.txt",
               "at 5.5 press buGnegDuo\nat 6 press buYINSI\nat 6.5 press buSetting\n"
               "at 7 press buMoregame\nat 7.5 press buReport\nat 8 quit\n");
    ASSERT_TRUE(Exited(game.Run({"--headless", "--data-dir", game.Path("headless"), "--script",
                                 game.Path("links.txt"), "--record", game.Path("links-rec.txt")},
                                opener),
                       0));
    // In the sanitizer tree the window's GL driver keeps memory that is reported from a module
    // SDL unloaded, which no suppression can name: the windowed run alone looks for no leaks.
    ProgramRun::Options inWindow = opener;
    inWindow.environment.push_back({"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"});
    ASSERT_TRUE(Exited(
        game.Run({"--data-dir", game.Path("window"), "--script", game.Path("links.txt")}, inWindow),
        0));
    ASSERT_TRUE(Exited(game.Run({"--headless", "--replay", game.Path("links-rec.txt"), "--data-dir",
                                 game.Path("replay")},
                                opener),
                       0));
    for (const char* folder : {"headless", "window", "replay"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(game.LinesLogged(folder, "would open https://"), 3) << game.Logged(folder);
        EXPECT_EQ(game.LinesLogged(folder, "would open mailto:"), 1);
    }
    EXPECT_FALSE(fs::exists(game.Path("bin/opened.txt"))) << game.Read("bin/opened.txt");
}

// A run in a real window (the offscreen video driver) is recorded with its measured frames and
// replays headless, on its own frames, to the same state log.
TEST(cli, window_record) {
    GameProgram game("window_record");
    game.Write("script.txt",
               "at 0.3 press Button\nat 0.6 press Row#3\nat 0.9 tap 2 -1\nat 1.2 key f11\n"
               "at 1.5 quit\n");
    ASSERT_TRUE(
        Exited(game.Run({"--scene", "Sandbox", "--data-dir", game.Path("player"), "--script",
                         game.Path("script.txt"), "--record", game.Path("window.txt"),
                         "--state-log", game.Path("recorded.jsonl"), "--state-every", "0.25"},
                        {.environment = {{"SDL_VIDEODRIVER", "offscreen"}}}),
               0))
        << "the windowed run";
    // Measured frames differ from each other: each stands alone, none is the headless 1/60 s.
    const std::string recording = game.Read("window.txt");
    EXPECT_TRUE(std::regex_search(recording, std::regex("\n#: frames [0-9.e-]+ [0-9.e-]+ ")))
        << recording;
    EXPECT_FALSE(Holds(recording, "0.016666666666666666*")) << recording;
    EXPECT_TRUE(std::regex_search(recording, std::regex("\nat [0-9.]+ key f11\n"))) << recording;

    ASSERT_TRUE(Exited(game.Run({"--headless", "--replay", game.Path("window.txt"), "--data-dir",
                                 game.Path("replay"), "--state-log", game.Path("replayed.jsonl")}),
                       0))
        << "the replay";
    EXPECT_EQ(game.Read("replayed.jsonl"), game.Read("recorded.jsonl")) << "the replay differs";
}

}  // namespace game

// What a run says on the terminal: the game's diagnostics go to its log only, the warnings and
// errors a player may have to act on go to both, and --verbose echoes the whole log.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/game/cli/GameProgram.h"

namespace game {
namespace {

using testing_support::Exited;
using testing_support::ProgramEnd;
using testing_support::ProgramRun;
using Lines = std::vector<std::string>;

Lines Split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The log's lines as the terminal writes them: "2031-05-06 10:00:00 W text" is "warning: text".
// Only the warnings and errors, or every line.
Lines AsTerminal(const std::string& log, bool everything) {
    constexpr std::size_t kTag = 20;  // after the time stamp and its space
    Lines lines;
    for (const std::string& line : Split(log)) {
        EXPECT_GT(line.size(), kTag + 2) << "not a log line: " << line;
        if (line.size() <= kTag + 2) continue;
        const char tag = line[kTag];
        const std::string text = line.substr(kTag + 2);
        if (tag == 'W') lines.push_back("warning: " + text);
        if (tag == 'E') lines.push_back("error: " + text);
        if (tag == 'I' && everything) lines.push_back(text);
    }
    return lines;
}

}  // namespace

// A new player's battle, its start target shot, with a script line that presses a button the
// screen lacks (a warning): the same run with and without --verbose.
TEST(cli, diagnostics_stay_in_the_log) {
    GameProgram game("diagnostics_stay_in_the_log");
    game.Write("script.txt", "at 1 tap 3.4 -0.4\nat 1.5 press buNothing\nat 3 quit\n");
    auto battle = [&](const char* folder, bool verbose) {
        std::vector<std::string> arguments = {
            "--headless",      "--scene",  "Gameplay",
            "--level",         "1",        "--data-dir",
            game.Path(folder), "--script", game.Path("script.txt")};
        if (verbose) arguments.push_back("--verbose");
        return game.Start(arguments);
    };
    ProgramRun quietRun = battle("quiet", false);
    ProgramRun verboseRun = battle("verbose", true);
    const ProgramEnd quiet = quietRun.Finish();
    const ProgramEnd verbose = verboseRun.Finish();
    ASSERT_TRUE(Exited(quiet, 0));
    ASSERT_TRUE(Exited(verbose, 0));
    EXPECT_NE(quiet.out.find("lastline: ran 180 frames"), std::string::npos) << quiet.out;

    const std::string log = game.Logged("quiet");
    for (const char* diagnostic :
         {"I SERIALZER: SAVE DONE!!!!", "I TIME SCALE: 1", "I DAMAGE: ", "I TEST ADS: ",
          "I TEST STORE: ", "W SCENARIO: line 2: no button buNothing"})
        EXPECT_NE(log.find(diagnostic), std::string::npos) << "the log lacks " << diagnostic;

    EXPECT_EQ(Split(quiet.err), AsTerminal(log, false))
        << "the terminal shows other lines than the log's warnings and errors";
    EXPECT_EQ(Split(quiet.err),
              Lines{"warning: SCENARIO: line 2: no button buNothing on the screen; nothing "
                    "pressed"});
    EXPECT_EQ(Split(verbose.err), AsTerminal(game.Logged("verbose"), true))
        << "--verbose echoes other lines than the log's";
}

}  // namespace game

#pragma once
// The lastline program as a player or a tool starts it from the command line, headless or in a
// window, in a work folder of the test's own (cli-NAME in the tests' build folder, made empty
// for each run of the test and left behind for a look after it). Every run gets a default data
// folder inside it too, so that a run that forgets its --data-dir never reaches a player's own.
//
// Players for the runs: a new one (the first start in an empty folder), a returning one (one
// level won with the gun it gave, so that no tutorial step holds the screens' buttons), or one
// seeded with the stars and the check-in asked for.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/cli/SaveDocument.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/StateLines.h"

namespace game {

class GameProgram {
public:
    using ProgramEnd = testing_support::ProgramEnd;
    using ProgramRun = testing_support::ProgramRun;
    using StateLine = testing_support::StateLine;

    // A save document with these stars (one entry a level won), the calendar's place and the
    // day of the last check-in (YYYY-MM-DD); everything else takes a new player's value when
    // the game reads it.
    struct Seed {
        std::vector<int> stars{};
        std::optional<int> day{};
        std::string claimed{};
    };

    // A seeded player's visit: the screen it starts on, the day, the script (ending with a
    // quit; the run is cut off after a minute).
    struct Visit {
        std::string scene;
        std::string today;
        std::string script;
    };
    struct Visited {
        ProgramEnd end;
        std::vector<StateLine> states;
    };

    explicit GameProgram(std::string_view test);

    // A file or folder in the work folder.
    [[nodiscard]] std::string Path(std::string_view name) const;
    void Write(std::string_view name, std::string_view text) const;
    [[nodiscard]] std::string Read(std::string_view name) const;
    [[nodiscard]] std::vector<StateLine> States(std::string_view name) const;
    // The game's log in the data folder `folder`: every line the runs there wrote, diagnostics
    // included (the terminal shows only the warnings and errors).
    [[nodiscard]] std::string Logged(std::string_view folder) const;
    // How many of those lines say `text`.
    [[nodiscard]] int LinesLogged(std::string_view folder, std::string_view text) const;

    [[nodiscard]] ProgramRun Start(const std::vector<std::string>& arguments,
                                   ProgramRun::Options options = {}) const;
    [[nodiscard]] ProgramEnd Run(const std::vector<std::string>& arguments,
                                 ProgramRun::Options options = {}) const;

    // The save of the data folder `folder` as `save export` shows it; a failure when it does
    // not read.
    [[nodiscard]] SaveDocument Saved(std::string_view folder) const;
    // The game started once in `folder`, then the save document `document` imported there.
    [[nodiscard]] testing::AssertionResult StartAndImport(
        std::string_view folder, const std::filesystem::path& document) const;
    [[nodiscard]] testing::AssertionResult ReturningPlayer(std::string_view folder) const;
    // The seed written beside the folder (FOLDER.xml) and imported into a new folder.
    [[nodiscard]] testing::AssertionResult Seeded(std::string_view folder, const Seed& seed) const;
    // Plays the visit in `folder`, its script and state log beside it (FOLDER-script.txt,
    // FOLDER-state.jsonl, a state line every quarter second).
    [[nodiscard]] Visited Play(std::string_view folder, const Visit& visit) const;

    // The value of a reward record of the designer data (check_in_d6_gem).
    [[nodiscard]] static int RewardValue(std::string_view reward);

private:
    std::filesystem::path work_;
};

}  // namespace game

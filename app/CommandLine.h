#pragma once
// The command line of `lastline`: flags anywhere, then an optional command
// (for example `lastline save export FILE`).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Date.h"

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;             // the bot plays the battle
    std::optional<std::string> skill;  // how well: novice, average or expert (the default)
    bool takeReward = false;           // the bot takes a victory's gems before it tells
    bool stats = false;                // what the run costs: first frame, memory by scene
    bool verbose = false;  // the terminal echoes every line of the log, not only the problems
    // --fullscreen (true) or --windowed (false): this run's window, whatever is kept.
    std::optional<bool> fullscreen;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::string> scene;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> screenshot;
    std::optional<int> level;               // a battle's level as a player sees it (1 and up)
    std::optional<std::string> difficulty;  // easy, normal or nightmare
    // How the desktop's test services answer: player (the default), finish, skip, fail or
    // none for the videos; player, approve, decline or fail for the store.
    std::optional<std::string> ads;
    std::optional<std::string> store;
    std::optional<std::string> lang;  // zh or en: the language of this run
    // The scenario runner: timed inputs, a state log, a recording, a replay, a fixed date.
    std::optional<std::string> script;
    std::optional<std::string> stateLog;
    std::optional<double> stateEvery;
    std::optional<std::string> record;
    std::optional<std::string> replay;
    std::optional<engine::Date> today;
    std::vector<std::string> command;  // words that are not flags, in order
};

struct CommandLineError {
    std::string message;  // one line naming the flag or value
};

class CommandLine {
public:
    static std::variant<Options, CommandLineError> Parse(int argc, const char* const* argv);
    static std::string Usage();
};

// The bot's skills from the command line: a novice plays worse than an average player, who plays
// worse than the expert, on the same battles; the expert is the bot as it plays without
// --skill; a seed and a skill give the same battle every time; a person's finger taps only so
// fast; and a bot that takes its reward is paid the victory's gems.

#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <sstream>

#include "tests/game/cli/GameProgram.h"

namespace game {
namespace {

using testing_support::Exited;
using testing_support::ProgramEnd;
using testing_support::StateLine;

struct Outcome {
    bool victory = false;
    double lineShare = 0.0;
};

// The bot's one result line, read back.
Outcome OutcomeOf(const ProgramEnd& end) {
    static const std::regex line(": (victory|gameover) after [0-9.]+ s, line ([0-9]+)/([0-9]+)");
    std::smatch found;
    Outcome outcome;
    if (!std::regex_search(end.out, found, line)) {
        ADD_FAILURE() << "no result line in:\n" << end.out;
        return outcome;
    }
    outcome.victory = found[1] == "victory";
    outcome.lineShare = std::stod(found[2]) / std::stod(found[3]);
    return outcome;
}

std::vector<std::string> BotRun(const GameProgram& game, const std::string& folder,
                                const std::string& skill, int level, int seed) {
    std::vector<std::string> arguments{
        "--autoplay",   "--headless",     "--level", std::to_string(level),
        "--difficulty", "easy",           "--seed",  std::to_string(seed),
        "--data-dir",   game.Path(folder)};
    if (!skill.empty()) arguments.insert(arguments.end(), {"--skill", skill});
    return arguments;
}

// The times of the finger's touches in a recording (its "at T down X Y" lines).
std::vector<double> TouchTimes(const std::string& recording) {
    std::istringstream lines(recording);
    std::vector<double> times;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string at, action;
        double t = 0.0;
        if (words >> at >> t >> action && at == "at" && action == "down") times.push_back(t);
    }
    return times;
}

}  // namespace

// New players' early battles on easy, each skill on the same seeds: the better player wins
// more of them, and between equal wins keeps more of his line.
TEST(cli, bot_skills_rank) {
    GameProgram game("bot_skills_rank");
    const std::vector<std::string> skills{"novice", "average", "expert"};
    struct Case {
        int level;
        int seed;
    };
    std::vector<Case> cases;
    for (int level : {3, 4, 5}) {
        for (int seed : {1, 2, 3})
            cases.push_back({level, seed});
    }
    struct Score {
        int wins = 0;
        double line = 0.0;
        auto operator<=>(const Score&) const = default;
    };
    std::vector<Score> scores;
    for (const std::string& skill : skills) {
        std::vector<std::future<ProgramEnd>> runs;
        for (const Case& c : cases) {
            const std::string folder =
                skill + "-" + std::to_string(c.level) + "-" + std::to_string(c.seed);
            runs.push_back(std::async(std::launch::async, [&game, folder, skill, c] {
                return game.Run(BotRun(game, folder, skill, c.level, c.seed));
            }));
        }
        Score score;
        for (auto& run : runs) {
            const Outcome outcome = OutcomeOf(run.get());
            score.wins += outcome.victory ? 1 : 0;
            score.line += outcome.lineShare;
        }
        scores.push_back(score);
    }
    for (std::size_t i = 0; i + 1 < skills.size(); ++i) {
        EXPECT_LT(scores[i], scores[i + 1])
            << skills[i] << " won " << scores[i].wins << " (line " << scores[i].line << "), "
            << skills[i + 1] << " won " << scores[i + 1].wins << " (line " << scores[i + 1].line
            << ")";
    }
}

// The expert is the bot without --skill, line for line; a novice plays the same battle on the
// same seed again, touches the screen at most four times a second, and, taking his reward, is
// paid what the victory shows.
TEST(cli, bot_skill_plays_the_same) {
    GameProgram game("bot_skill_plays_the_same");
    auto run = [&game](const std::string& folder, const std::string& skill,
                       std::vector<std::string> more) {
        std::vector<std::string> arguments = BotRun(game, folder, skill, 2, 5);
        arguments.insert(arguments.end(), {"--state-log", game.Path(folder + ".jsonl")});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return std::async(std::launch::async, [&game, arguments] { return game.Run(arguments); });
    };
    auto plain = run("plain", "", {});
    auto expert = run("expert", "expert", {});
    auto novice = run("novice", "novice", {"--record", game.Path("novice.txt")});
    auto again = run("again", "novice", {"--take-reward"});

    const ProgramEnd plainEnd = plain.get();
    const ProgramEnd expertEnd = expert.get();
    ASSERT_TRUE(Exited(plainEnd, 0)) << plainEnd.out;
    ASSERT_TRUE(Exited(expertEnd, 0)) << expertEnd.out;
    EXPECT_EQ(expertEnd.out, plainEnd.out);
    EXPECT_EQ(game.Read("expert.jsonl"), game.Read("plain.jsonl"));

    const ProgramEnd noviceEnd = novice.get();
    const ProgramEnd againEnd = again.get();
    ASSERT_TRUE(Exited(noviceEnd, 0)) << noviceEnd.out;
    ASSERT_TRUE(Exited(againEnd, 0)) << againEnd.out;
    EXPECT_EQ(againEnd.out, noviceEnd.out) << "the same seed and skill played another battle";
    EXPECT_NE(noviceEnd.out, plainEnd.out) << "the novice played as the expert does";

    const std::vector<double> touches = TouchTimes(game.Read("novice.txt"));
    ASSERT_GE(touches.size(), 3u);
    for (std::size_t i = 1; i < touches.size(); ++i)
        EXPECT_GE(touches[i] - touches[i - 1], 0.25 - 1e-6) << "touch " << i;

    // Paid once, as the popup counted it: what the save holds is what the state log ends on,
    // more than it began with.
    ASSERT_TRUE(OutcomeOf(againEnd).victory) << againEnd.out;
    const std::vector<StateLine> states = game.States("again.jsonl");
    ASSERT_FALSE(states.empty());
    const int before = states.front()["gems"].get<int>();
    const int after = states.back()["gems"].get<int>();
    EXPECT_GT(after, before);
    EXPECT_EQ(game.Saved("again").Number("iGem"), after);
    EXPECT_EQ(game.Saved("novice").Number("iGem"), before) << "a bot that takes nothing was paid";
}

}  // namespace game

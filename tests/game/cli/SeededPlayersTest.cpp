// The level map, the check-in and the upgrade screen, each on a save made for the case: the
// save imported into a data folder of its own (as a player's `save import` does), a script
// played on the screen asked for on the day asked for, and what the game saved read back with
// `save export`.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>

#include "tests/game/cli/GameProgram.h"

namespace game {
namespace {

using testing_support::StateLine;
using Visit = GameProgram::Visit;
using Visited = GameProgram::Visited;

template <class Holds>
bool AnyLine(const Visited& visited, Holds&& holds) {
    return testing_support::StateLines::Any(visited.states, holds);
}

bool Showed(const Visited& visited, const StateLine& popups) {
    return AnyLine(visited, [&](const StateLine& l) { return l["popups"] == popups; });
}

bool ShowedAt(const Visited& visited, double t, const StateLine& popups) {
    return AnyLine(visited,
                   [&](const StateLine& l) { return l["t"] == t && l["popups"] == popups; });
}

bool Reached(const Visited& visited, std::string_view scene) {
    return AnyLine(visited, [&](const StateLine& l) { return l["scene"] == scene; });
}

bool Offered(const Visited& visited, std::string_view popup) {
    return AnyLine(visited, [&](const StateLine& l) {
        const StateLine& popups = l["popups"];
        return std::find(popups.begin(), popups.end(), popup) != popups.end();
    });
}

int Grenades(const SaveDocument& save) {
    const SaveDocument::Record grenade = save.Find("LIST_SUPPORT", "_support", "grenade");
    auto stock = grenade.find("iCurrentValue");
    return stock == grenade.end() ? -1 : std::stoi(stock->second);
}

}  // namespace

// The level map opens on the page of the next level to play, and on the last page once every
// level is won: the first node of the page it opens on starts that page's first level.
TEST(cli, mappages) {
    GameProgram game("mappages");
    struct Case {
        int won;
        int first;  // the first level of the page the map opens on
    };
    const std::vector<Case> cases{{0, 1}, {14, 1}, {15, 16}, {44, 31}, {45, 31}};
    struct Outcome {
        Visited visited;
        SaveDocument save;
    };
    std::vector<std::future<Outcome>> outcomes;
    for (const Case& c : cases) {
        outcomes.push_back(std::async(std::launch::async, [&game, c] {
            const std::string folder = "won-" + std::to_string(c.won);
            EXPECT_TRUE(game.Seeded(
                folder, {.stars = std::vector<int>(c.won, 1), .claimed = "2027-03-10"}));
            Visited visited = game.Play(
                folder, {"LevelSelection", "2027-03-10",
                         "at 1 press buButtonLevel#1\nat 1.5 press buStart\nat 3 quit\n"});
            return Outcome{std::move(visited), game.Saved(folder)};
        }));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::to_string(cases[i].won) + " levels won");
        const Outcome outcome = outcomes[i].get();
        EXPECT_TRUE(Reached(outcome.visited, "Weapon")) << "the first node did not start";
        EXPECT_EQ(outcome.save.Number("iCurrentLevel"), cases[i].first - 1)
            << "the map did not open on the page of level " << cases[i].first;
    }
}

// On the level map a locked level and a locked difficulty are refused (the difficulty with its
// notice), and the level and difficulty chosen are stored and saved on the way to the armory.
TEST(cli, mapchoice) {
    GameProgram game("mapchoice");
    ASSERT_TRUE(game.Seeded("player", {.stars = {2, 1}, .claimed = "2027-03-10"}));
    const Visited visited = game.Play(
        "player",
        {"LevelSelection", "2027-03-10",
         "at 1 press buButtonLevel#4\n"  // locked: no popup, so no start button
         "at 1.2 press buStart\n"
         "at 1.5 press buButtonLevel#2\n"  // won on easy: normal opens, nightmare does not
         "at 2 press buNightmare\n"
         "at 2.5 press buDone\n"
         "at 3 press buEasy\n"
         "at 3.5 press buStart\n"
         "at 5 quit\n"});
    EXPECT_NE(visited.end.err.find("line 2: no button buStart"), std::string::npos)
        << "the locked level opened its popup";
    EXPECT_TRUE(ShowedAt(visited, 2.25, StateLine::array({"note"})))
        << "the locked difficulty had no notice";
    EXPECT_TRUE(ShowedAt(visited, 2.75, StateLine::array())) << "the notice did not close";
    EXPECT_TRUE(Reached(visited, "Weapon")) << "the start did not lead to the armory";
    const SaveDocument save = game.Saved("player");
    EXPECT_EQ(save.Field("CURRENT_DIFFICUFT"), "easy") << "the difficulty was not kept";
    EXPECT_EQ(save.Field("iCurrentLevel"), "1") << "the level was not kept";
}

// The check-in on the days a player comes back, through the whole program (which dates are due
// is the player record's own table): the day is claimed and saved as the map offers it, so a day
// put away or left with its reward still showing is spent; the day's tile pays the calendar's own
// reward through the reward popup and is saved, the same day then offers nothing more, and a
// later day pays a support.
TEST(cli, checkindays) {
    GameProgram game("checkindays");
    const int day6 = GameProgram::RewardValue("check_in_d6_gem");
    const int day7 = GameProgram::RewardValue("check_in_d7_grenade");
    ASSERT_TRUE(game.Seeded("player", {.stars = {1}, .day = 4, .claimed = "2026-12-31"}));
    const std::string take = "at 1 press buGetReward#2\nat 1.5 press buReceive\nat 2 quit\n";

    // Closed, and the game quit with the day's reward on the screen: claimed, nothing paid, and
    // not offered again that day.
    for (const char* leave :
         {"at 1 press buClose\nat 1.5 quit\n", "at 1 press buGetReward#2\nat 1.5 quit\n"}) {
        SCOPED_TRACE(std::string("put away: ") + leave);
        ASSERT_TRUE(game.Seeded("player", {.stars = {1}, .day = 4, .claimed = "2026-12-31"}));
        const Visited visited = game.Play("player", {"LevelSelection", "2027-01-01", leave});
        EXPECT_TRUE(Showed(visited, StateLine::array({"check_in"})))
            << "the calendar was not offered";
        const SaveDocument save = game.Saved("player");
        EXPECT_EQ(save.Field("iGem"), "200") << "paid without being taken";
        EXPECT_EQ(save.Field("iCurrentDay"), "5") << "the day offered was not claimed";
        EXPECT_EQ(save.Field("iCheckInDay"), "1") << "the claim's date was not kept";
        const Visited again = game.Play("player", {"LevelSelection", "2027-01-01", leave});
        EXPECT_FALSE(Offered(again, "check_in")) << "the day put away was offered again";
    }
    ASSERT_TRUE(game.Seeded("player", {.stars = {1}, .day = 4, .claimed = "2026-12-31"}));

    const Visited newYear = game.Play("player", {"LevelSelection", "2027-01-01", take});
    EXPECT_TRUE(Showed(newYear, StateLine::array({"check_in"})))
        << "new year: the calendar was not offered";
    EXPECT_TRUE(Showed(newYear, StateLine::array({"reward"})))
        << "new year: the day's reward was not shown";
    const int gems = 200 + day6;
    {
        const SaveDocument save = game.Saved("player");
        EXPECT_EQ(save.Number("iGem"), gems) << "new year: day 6 was not paid";
        EXPECT_EQ(save.Field("iCurrentDay"), "5") << "new year: the calendar did not move on";
        EXPECT_EQ(save.Field("iCheckInDay"), "1") << "new year: the claim's date";
        EXPECT_EQ(save.Field("iCheckInMonth"), "1") << "new year: the claim's date";
        EXPECT_EQ(save.Field("iCheckInYear"), "2027") << "new year: the claim's date";
    }

    {
        const Visited again = game.Play("player", {"LevelSelection", "2027-01-01", take});
        EXPECT_FALSE(Offered(again, "check_in")) << "the same day: the calendar was offered again";
        const SaveDocument save = game.Saved("player");
        EXPECT_EQ(save.Number("iGem"), gems) << "the same day: paid again";
        EXPECT_EQ(save.Field("iCurrentDay"), "5") << "the same day: the calendar moved";
    }

    // A month later (days missed do not add up): day 7, grenades on the third tile.
    const int before = Grenades(game.Saved("player"));
    const Visited newMonth =
        game.Play("player", {"LevelSelection", "2027-02-01",
                             "at 1 press buGetReward#3\nat 1.5 press buReceive\nat 2 quit\n"});
    EXPECT_TRUE(Showed(newMonth, StateLine::array({"check_in"})))
        << "new month: the calendar was not offered";
    const SaveDocument save = game.Saved("player");
    EXPECT_EQ(save.Number("iGem"), gems) << "new month: a grenade day paid gems";
    EXPECT_EQ(save.Field("iCurrentDay"), "6") << "new month: the calendar did not move on";
    EXPECT_EQ(Grenades(save), before + day7) << "new month: the grenades";
}

// The stars a player has won are a budget on the upgrade screen: upgrades are switched on
// while the free stars cover their price, refused with the notice when they do not, and give
// their stars back when switched off; what the player leaves the screen with is in the save.
TEST(cli, upgradebudget) {
    GameProgram game("upgradebudget");
    ASSERT_TRUE(game.Seeded("player", {.stars = {3, 1}, .claimed = "2027-03-10"}));  // four
    const Visited visited = game.Play(
        "player", {"Upgrade", "2027-03-10",
                   "at 1 press freeze_range25/buThis\nat 1.2 press buUpgrade\n"      // 2 of 4
                   "at 1.4 press grenade_damage25/buThis\nat 1.6 press buUpgrade\n"  // 4 of 4
                   "at 1.8 press home_defense15/buThis\nat 2 press buUpgrade\n"  // 1 more: refused
                   "at 2.5 press buBack\n"  // the notice closes
                   "at 2.8 press grenade_damage25/buThis\nat 3 press buReset\n"    // 2 of 4
                   "at 3.2 press home_defense15/buThis\nat 3.4 press buUpgrade\n"  // 3 of 4
                   "at 3.6 press buBack\n"                                         // to the map
                   "at 5 quit\n"});
    EXPECT_TRUE(ShowedAt(visited, 2.25, StateLine::array({"note"}))) << "the refusal had no notice";
    EXPECT_TRUE(Reached(visited, "LevelSelection")) << "the screen was not left for the map";
    const SaveDocument save = game.Saved("player");
    for (const auto& [upgrade, on] :
         std::vector<std::pair<std::string, std::string>>{{"freeze_range25", "true"},
                                                          {"grenade_damage25", "false"},
                                                          {"home_defense15", "true"},
                                                          {"zombie_all_speed10", "false"}})
        EXPECT_TRUE(save.Holds("LIST_UPGRADE", "eUpgrade", upgrade, {{"bEquiped", on}}));
}

}  // namespace game

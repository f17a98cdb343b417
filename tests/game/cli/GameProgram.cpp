/*
 * Runs the program in one test's work folder and reads back what it left there. Run goes through
 * Start, and the save and visit helpers go through Run, so a default XDG_DATA_HOME is filled in at
 * a single place. The file helpers take names relative to the work folder, while paths among the
 * program's arguments have to be spelled out with Path. Reading, writing, Saved and Play record a
 * test failure and carry on with what they have; StartAndImport, ReturningPlayer and Seeded return
 * a result for the caller to assert.
 */
#include "tests/game/cli/GameProgram.h"

#include <fstream>
#include <sstream>

#include "engine/resources/Json.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Set by the build: the program, the folder the tests' work folders go in, the source tree.
const fs::path kProgram = LASTLINE_PROGRAM;
const fs::path kWorkRoot = LASTLINE_CLI_WORK_DIR;
const fs::path kSource = LASTLINE_SOURCE_DIR;

bool Names(const testing_support::ProgramRun::Options& options, std::string_view variable) {
    for (const auto& [name, value] : options.environment) {
        if (name == variable) return true;
    }
    return false;
}

// YYYY-MM-DD as the save keeps it: day, month and year apart, without leading zeros.
std::string CheckInFields(const std::string& date) {
    int year = 0, month = 0, day = 0;
    // The dashes go into characters of their own, since left in the stream they would turn the
    // month and the day into negative numbers. 2026-03-07 gives day 7, month 3 and year 2026.
    char dash1 = 0, dash2 = 0;
    std::istringstream in(date);
    in >> year >> dash1 >> month >> dash2 >> day;
    EXPECT_TRUE(in && dash1 == '-' && dash2 == '-') << "not a date: " << date;
    return "<iCheckInDay>" + std::to_string(day) + "</iCheckInDay><iCheckInMonth>" +
           std::to_string(month) + "</iCheckInMonth><iCheckInYear>" + std::to_string(year) +
           "</iCheckInYear>";
}

}  // namespace

GameProgram::GameProgram(std::string_view test) : work_(kWorkRoot / ("cli-" + std::string(test))) {
    // Clears what an earlier run of the test left behind, so two live objects must not share a
    // test name: the second would delete the first one's files.
    fs::remove_all(work_);
    fs::create_directories(work_ / "home");
}

std::string GameProgram::Path(std::string_view name) const {
    return (work_ / name).string();
}

void GameProgram::Write(std::string_view name, std::string_view text) const {
    // Binary mode keeps the line ends as given. The stream creates no folders, so a name inside a
    // subfolder needs that subfolder to exist already.
    std::ofstream out(work_ / name, std::ios::binary);
    out << text;
    EXPECT_TRUE(out.good()) << "cannot write " << Path(name);
}

std::string GameProgram::Read(std::string_view name) const {
    std::ifstream in(work_ / name, std::ios::binary);
    // A file that cannot be opened fails the test here and reads as empty text, so comparing two
    // missing files still cannot pass unnoticed.
    EXPECT_TRUE(in.good()) << "cannot read " << Path(name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<GameProgram::StateLine> GameProgram::States(std::string_view name) const {
    return testing_support::StateLines::Read(work_ / name);
}

std::string GameProgram::Logged(std::string_view folder) const {
    return Read((fs::path(folder) / "lastline.log").string());
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int GameProgram::LinesLogged(std::string_view folder, std::string_view text) const {
    std::istringstream lines(Logged(folder));
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

GameProgram::ProgramRun GameProgram::Start(const std::vector<std::string>& arguments,
                                           ProgramRun::Options options) const {
    // A caller that sets XDG_DATA_HOME itself keeps its value. The options are this call's own
    // copy, so the addition does not reach the caller's.
    if (!Names(options, "XDG_DATA_HOME"))
        options.environment.emplace_back("XDG_DATA_HOME", (work_ / "home").string());
    return ProgramRun::Start(kProgram, arguments, options);
}

GameProgram::ProgramEnd GameProgram::Run(const std::vector<std::string>& arguments,
                                         ProgramRun::Options options) const {
    return Start(arguments, std::move(options)).Finish();
}

SaveDocument GameProgram::Saved(std::string_view folder) const {
    // Takes a further run of the program, so the run that writes the save has to be finished
    // first.
    ProgramEnd exported = Run({"save", "export", "--data-dir", Path(folder)});
    EXPECT_TRUE(testing_support::Exited(exported, 0)) << "save export of " << folder;
    return SaveDocument(exported.out);
}

testing::AssertionResult GameProgram::StartAndImport(std::string_view folder,
                                                     const fs::path& document) const {
    ProgramEnd first = Run({"--headless", "--frames", "1", "--data-dir", Path(folder)});
    // The result is declared inside the condition so that the failure branch can add which of the
    // two steps went wrong to the message it already carries.
    if (testing::AssertionResult started = testing_support::Exited(first, 0); !started)
        return started << "\n(the first start in " << folder << ")";
    ProgramEnd imported = Run({"save", "import", document.string(), "--data-dir", Path(folder)});
    if (testing::AssertionResult taken = testing_support::Exited(imported, 0); !taken)
        return taken << "\n(the import of " << document.string() << ")";
    return testing::AssertionSuccess();
}

testing::AssertionResult GameProgram::ReturningPlayer(std::string_view folder) const {
    return StartAndImport(folder, kSource / "tests/game/cli/returning-player.xml");
}

testing::AssertionResult GameProgram::Seeded(std::string_view folder, const Seed& seed) const {
    std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData><LIST_STAR>";
    for (int stars : seed.stars)
        document += "<int>" + std::to_string(stars) + "</int>";
    document += "</LIST_STAR>";
    // Tests whether a day was given, not its value, so day 0 is written too. Stars 3 and 1 with
    // day 0 give two int entries, then an iCurrentDay of 0.
    if (seed.day) document += "<iCurrentDay>" + std::to_string(*seed.day) + "</iCurrentDay>";
    if (!seed.claimed.empty()) document += CheckInFields(seed.claimed);
    document += "</ThePlayerData>\n";
    const std::string file = std::string(folder) + ".xml";
    Write(file, document);
    // Drops any save from an earlier seeding, so the import meets a new folder. The XML file lies
    // beside the folder and survives this.
    fs::remove_all(work_ / folder);
    ProgramEnd imported = Run({"save", "import", Path(file), "--data-dir", Path(folder)});
    if (testing::AssertionResult taken = testing_support::Exited(imported, 0); !taken)
        return taken << "\n(the seed of " << folder << ")";
    return testing::AssertionSuccess();
}

GameProgram::Visited GameProgram::Play(std::string_view folder, const Visit& visit) const {
    // The data folder is not cleared, so a second visit to it goes on from the first one's save,
    // while its script overwrites the earlier script.
    const std::string script = std::string(folder) + "-script.txt";
    const std::string states = std::string(folder) + "-state.jsonl";
    Write(script, visit.script);
    Visited visited;
    visited.end = Run({"--headless", "--data-dir", Path(folder), "--scene", visit.scene, "--today",
                       visit.today, "--script", Path(script), "--state-log", Path(states),
                       "--state-every", "0.25", "--seconds", "60"});
    EXPECT_TRUE(testing_support::Exited(visited.end, 0)) << "the run in " << folder;
    visited.states = States(states);
    return visited;
}

int GameProgram::RewardValue(std::string_view reward) {
    std::ifstream in(kSource / "assets/data/Rewards/Rewards.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is
    // not an object and so ends in the failure below.
    nlohmann::json rewards = nlohmann::json::parse(in, nullptr, false);
    // Indexing a non-const object adds a null under a missing key, which the array check then
    // turns down.
    if (rewards.is_object() && rewards["LIST_REWARD"].is_array()) {
        for (const nlohmann::json& record : rewards["LIST_REWARD"]) {
            if (record.value("eReward", "") == reward) return record.value("iValue", -1);
        }
    }
    ADD_FAILURE() << "no reward record " << reward;
    return -1;
}

}  // namespace game

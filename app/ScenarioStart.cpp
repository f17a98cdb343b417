/*
 * Settles what the scenario flags ask for before the engine runs, then hands it to a session.
 * Prepare reads and checks the files and splits the result: scripts, frames and log names go into
 * plan_, while seed, date, scene and the like go back into the caller's options, as if they had
 * been typed. Attach moves plan_ into the session, so the order is Prepare, Attach, Finish, once
 * each. A refusal prints its line on stderr and travels up as an exit code.
 */
#include "app/ScenarioStart.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <variant>

#include "app/ExitCode.h"
#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "game/scenario/RunStart.h"

namespace {

// Returns the code it was given, so a caller can print and leave in one statement. The default
// suits bad flags and files; failures of folders or of the session pass kExitCannotStart.
int Refuse(const std::string& message, int code = kExitBadUsage) {
    std::fprintf(stderr, "lastline: %s\n", message.c_str());
    return code;
}

// A line of 0 stands for a problem with the file as a whole: `run.txt:12: ...` against `run.txt:
// ...`.
std::string Where(const std::string& file, const game::ScriptProblem& problem) {
    return problem.line > 0 ? file + ":" + std::to_string(problem.line) + ": " + problem.what
                            : file + ": " + problem.what;
}

// *error is written only when nothing is returned, and must not be null.
std::optional<std::string> ReadText(const char* flag, const std::string& file, std::string* error) {
    std::string why;
    std::optional<std::string> text = engine::ReadWholeFile(file, &why);
    if (!text) *error = std::string(flag) + ": " + why;
    return text;
}

std::optional<std::filesystem::path> MakeTemporaryFolder() {
    std::error_code ec;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
    if (ec) return std::nullopt;
    // mkdtemp writes the real name over the six X's, so it needs a string it may change, and
    // `pattern` holds the folder's path afterwards.
    std::string pattern = (temporary / "lastline-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace

ScenarioStart::~ScenarioStart() {
    // The session goes before the folder, so nothing it does while closing finds its folder gone.
    // Removal takes an error code because a destructor must not throw.
    session_.reset();
    if (temporaryFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(*temporaryFolder_, ignored);
    }
}

std::optional<int> ScenarioStart::Prepare(Options& options) {
    // Tested before a replay fills the options, so it judges only what was typed: a recording may
    // bring its own stateEvery without a state log.
    if (options.stateEvery && !options.stateLog)
        return Refuse("--state-every needs --state-log (see lastline --help)");
    // Has to come before the copies into plan_ below, which pick up the stateEvery, and before the
    // seed and date are made up, which a recording supplies.
    if (options.replay) {
        if (std::optional<int> refused = PrepareReplay(options)) return refused;
    } else if (options.script) {
        std::string error;
        std::optional<std::string> text = ReadText("--script", *options.script, &error);
        if (!text) return Refuse(error);
        auto read = game::ScenarioScript::Read(*text);
        if (auto* problem = std::get_if<game::ScriptProblem>(&read))
            return Refuse(Where(*options.script, *problem));
        plan_.script = std::move(std::get<game::Script>(read));
    }
    if (options.stateLog) plan_.stateLog = *options.stateLog;
    if (options.stateEvery) plan_.stateEvery = *options.stateEvery;
    if (options.record) {
        plan_.record = *options.record;
        // A recording replays only with the seed it ran with.
        if (!options.seed) options.seed = std::random_device{}();
        // And with its date: a run that passes midnight stays on the day it began.
        if (!options.today) options.today = engine::App::Today();
    }
    return std::nullopt;
}

std::optional<int> ScenarioStart::PrepareReplay(Options& options) {
    const std::string& file = *options.replay;
    if (!options.headless) return Refuse("--replay runs headless: add --headless");
    // The recording overwrites these below, so a typed one is refused instead of being silently
    // lost.
    for (auto [given, flag] : {std::pair{options.script.has_value(), "--script"},
                               std::pair{options.seed.has_value(), "--seed"},
                               std::pair{options.scene.has_value(), "--scene"},
                               std::pair{options.level.has_value(), "--level"},
                               std::pair{options.difficulty.has_value(), "--difficulty"},
                               std::pair{options.ads.has_value(), "--ads"},
                               std::pair{options.store.has_value(), "--store"},
                               std::pair{options.today.has_value(), "--today"}}) {
        if (given)
            return Refuse(std::string(flag) +
                          " does not go with --replay: the recording has its own");
    }
    std::string error;
    std::optional<std::string> text = ReadText("--replay", file, &error);
    if (!text) return Refuse(error);
    auto read = game::Recording::Read(*text);
    if (auto* problem = std::get_if<game::ScriptProblem>(&read))
        return Refuse(Where(file, *problem));
    game::Recording recording = std::move(std::get<game::Recording>(read));
    // A different version only warns; the replay still runs.
    if (recording.version != engine::App::Version()) {
        std::fprintf(stderr,
                     "lastline: %s was recorded by version %s and this is %s; it may play out "
                     "differently\n",
                     file.c_str(), recording.version.c_str(), engine::App::Version().c_str());
    }

    std::filesystem::path folder;
    if (options.dataDir) {
        folder = *options.dataDir;
        if (std::optional<std::string> refused = game::RunStart::RefuseFolder(folder))
            return Refuse("--replay: " + *refused);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    } else {
        // Kept in the member at once, so the destructor clears the folder even if a later step
        // refuses. A folder named by --data-dir is never put there and so is never removed.
        temporaryFolder_ = MakeTemporaryFolder();
        if (!temporaryFolder_)
            return Refuse("cannot make a temporary data folder for the replay", kExitCannotStart);
        folder = *temporaryFolder_;
        options.dataDir = folder.string();
    }
    if (!game::RunStart::Restore(recording, folder, &error))
        return Refuse("cannot prepare the replay's data folder: " + error, kExitCannotStart);

    options.seed = recording.seed;
    options.today = recording.today;
    options.scene = recording.scene;
    options.level = recording.level;
    options.difficulty = recording.difficulty;
    options.ads = recording.ads;
    options.store = recording.store;
    // The one recorded setting that a typed flag may override.
    if (!options.stateEvery && recording.stateEvery) options.stateEvery = recording.stateEvery;
    plan_.script = std::move(recording.script);
    plan_.frames = std::move(recording.frames);
    return std::nullopt;
}

std::optional<int> ScenarioStart::Attach(engine::Engine& engine, engine::FrameLoop& loop,
                                         const game::GameServices& services, const Options& options,
                                         const std::string& scene) {
    // With none of these there is no session, and Finish then does nothing.
    if (!plan_.script && !plan_.frames && !plan_.stateLog && !plan_.record) return std::nullopt;
    if (plan_.record) {
        game::Recording asked;
        asked.scene = scene;
        asked.level = options.level;
        asked.difficulty = options.difficulty;
        asked.ads = options.ads;
        asked.store = options.store;
        // After a replay stateEvery can be set with no log being written, hence the condition.
        if (options.stateLog) asked.stateEvery = options.stateEvery;
        // Prepare has already chosen a seed for any run with --record, so the 0 is only a
        // fallback. This must precede Start, which takes plan_ away.
        plan_.recordStart = game::RunStart::Capture(std::move(asked), options.seed.value_or(0));
    }
    std::string error;
    game_.emplace(services);
    session_ = game::ScenarioSession::Start(engine, loop, *game_, std::move(plan_), &error);
    if (!session_) return Refuse(error, kExitCannotStart);
    return std::nullopt;
}

void ScenarioStart::Finish() {
    if (session_) session_->Finish();
}

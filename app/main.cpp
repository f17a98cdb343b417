// lastline: boots the engine and the game from the command line.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/ProgramFolders.h"
#include "app/ScenarioStart.h"
#include "app/Screenshot.h"
#include "app/sandbox/SandboxScene.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/InstalledAssets.h"
#include "engine/backend/Presentation.h"
#include "engine/backend/RunStats.h"
#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/GameSetup.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/SaveTool.h"
#include "game/texts/TextTable.h"

namespace {

int UsageError(const std::string& message) {
    std::fprintf(stderr, "lastline: %s (see lastline --help)\n", message.c_str());
    return kExitBadUsage;
}

// The folder the game's assets are in: the one --assets-dir names, or the first beside the
// program that holds them. Nothing, once it has said why, when there is none.
std::optional<std::filesystem::path> AssetFolder(const Options& options, const char* argv0) {
    if (options.assetsDir) {
        const std::filesystem::path named(*options.assetsDir);
        std::error_code ec;
        if (!std::filesystem::is_directory(named, ec)) {
            std::fprintf(stderr, "lastline: --assets-dir %s: no such folder\n", named.c_str());
            return std::nullopt;
        }
        if (!engine::InstalledAssets::Holds(named)) {
            std::fprintf(stderr, "lastline: --assets-dir %s: not the game's assets (no %s there)\n",
                         named.c_str(), engine::InstalledAssets::kSheetIndex);
            return std::nullopt;
        }
        return named;
    }
    engine::InstalledAssets::Search search =
        engine::InstalledAssets::Find(ProgramFolders::OfThisProgram(argv0));
    if (!search.found) std::fprintf(stderr, "lastline: %s\n", search.Problem().c_str());
    return search.found;
}

// The folder --data-dir names, or the player's usual one; nothing, once it has said why, when
// there is none.
std::optional<std::filesystem::path> DataFolder(const Options& options) {
    if (options.dataDir) return std::filesystem::path(*options.dataDir);
    std::string error;
    std::optional<std::filesystem::path> folder = engine::App::DefaultDataFolder(&error);
    if (!folder) std::fprintf(stderr, "lastline: %s\n", error.c_str());
    return folder;
}

// Data folder and its lock, log, settings, assets and the random seed, before the engine
// starts; the lock is held for the whole run. Nothing when the game cannot start.
std::unique_ptr<engine::DataFolderLock> PreparePlatform(const Options& options,
                                                        const std::filesystem::path& assets) {
    std::optional<std::filesystem::path> folder = DataFolder(options);
    if (!folder) return nullptr;
    const std::filesystem::path& data = *folder;
    std::string error;
    if (!engine::App::SetDataFolder(data, &error)) {
        std::fprintf(stderr, "lastline: %s\n", error.c_str());
        return nullptr;
    }
    // Two games on one folder would write over each other's progress: the second one goes,
    // before it touches the log, the settings or the save.
    auto lock = std::make_unique<engine::DataFolderLock>(data);
    if (lock->busy()) {
        std::fprintf(stderr, "lastline: %s (close it, or give this one another --data-dir)\n",
                     lock->problem().c_str());
        return nullptr;
    }
    engine::Log::OpenFile(data / "lastline.log");
    if (!lock->held()) engine::Log::Warning(lock->problem(), "; playing without the lock");
    engine::Settings::Open(data / "settings");
    engine::App::SetAssetFolder(assets);
    engine::App::SetHeadless(options.headless);
    // A run with no player at the screen (headless, a script, a replay: a test, a tool, a bug
    // report) never starts anything outside the game: a link it opens is only logged.
    if (options.headless || options.script || options.replay) {
        engine::App::SetUrlOpener([](const std::string& url) {
            engine::Log::Info("would open ", url, " (no player at the screen: nothing is opened)");
            return true;
        });
    }
    if (options.seed) engine::Random::InitState(*options.seed);
    if (options.today) engine::App::SetTodayOverride(*options.today);
    return lock;
}

// The engine and its loop, alive for as long as frames run: in a browser that is past main.
struct RunningGame {
    ScenarioStart scenario;  // a replay's temporary data folder goes after everything else
    std::unique_ptr<engine::DataFolderLock> lock;  // first in, last out: held past the last save
    engine::Engine engine;
    std::optional<engine::FrameLoop> loop;
};

// `lastline save ...`: works on the save file in the data folder, without starting the game.
int RunSaveCommand(const Options& options) {
    std::optional<std::filesystem::path> data = DataFolder(options);
    if (!data) return kExitCannotStart;
    return game::SaveTool::Run(options.command, *data, std::cout, std::cerr);
}

int RunGame(Options options, const char* argv0) {
    auto game = std::make_shared<RunningGame>();
    if (std::optional<int> refused = game->scenario.Prepare(options)) return *refused;
    std::optional<std::filesystem::path> assets = AssetFolder(options, argv0);
    if (!assets) return kExitBadData;
    std::unique_ptr<engine::DataFolderLock> lock = PreparePlatform(options, *assets);
    if (!lock) return kExitCannotStart;
    // A broken designer file, or a picture, rig or the font missing, stops the game here, not
    // later in a battle.
    std::optional<std::string> badFile = game::LoadGameData();
    if (!badFile) badFile = engine::InstalledAssets::FirstProblem();
    if (badFile) {
        std::fprintf(stderr, "lastline: %s\n", badFile->c_str());
        return kExitBadData;
    }

    game::BattleChoice battle;
    battle.level = options.level;
    if (options.difficulty) {
        battle.difficulty = game::EnumFromName<game::Kinds::DIFFICUFT>(*options.difficulty);
    }
    if (std::optional<std::string> problem = game::CheckBattleChoice(battle)) {
        return UsageError(*problem);
    }

    game::StandInChoice services;
    if (options.ads) {
        auto ads = game::EnumFromName<game::StandInChoice::AdsOutcome>(*options.ads);
        if (!ads) return UsageError("--ads: no test video answers '" + *options.ads + "'");
        services.ads = *ads;
    }
    if (options.store) {
        auto store = game::EnumFromName<game::StandInChoice::StoreAnswer>(*options.store);
        if (!store)
            return UsageError("--store: the test store has no answer '" + *options.store + "'");
        services.store = *store;
    }

    // Which language the run speaks is settled once, before the window takes its title.
    game::LanguageChoice language;
    if (options.lang) language.forRun = game::LanguageOfCode(*options.lang);
    language.preferred = game::LanguageOfLocale(engine::App::UserLanguage());
    const game::Language spoken = game::TextTable::Spoken(language);

    game->lock = std::move(lock);
    engine::Engine& engine = game->engine;
    engine::PresentationOptions presentation;
    presentation.windowTitle = game::GameTitle(spoken);
    presentation.headless = options.headless;
    presentation.keepPicture = options.screenshot.has_value();
    presentation.fullscreen = options.fullscreen;
    if (std::string error; !engine::Presentation::Install(engine, presentation, &error)) {
        std::fprintf(stderr, "lastline: %s (try --headless)\n", error.c_str());
        return kExitCannotStart;
    }
    // After the window, whose own handlers (Ctrl-C quits the game) are kept and called.
    engine::Log::FlushOnFatalSignals();
    if (options.stats) engine.AddSystem(std::make_unique<engine::RunStats>(stderr));

    game::GameServices* managers = game::RegisterGame(battle, services, {spoken, spoken});
    if (!managers) return kExitBadData;
    sandbox::SandboxScene::Register();
    std::string scene =
        options.scene ? *options.scene
        : options.autoplay
            ? std::string(game::SceneName(game::vocab::SceneChanger::SCENE::Gameplay))
            : game::BootScene();
    if (!engine.scenes().Has(scene)) {
        std::string known;
        for (const std::string& name : engine.scenes().Names())
            known += (known.empty() ? "" : ", ") + name;
        return UsageError("no scene is called '" + scene + "' (scenes: " + known + ")");
    }

    engine::FrameLimits limits;
    limits.frames = options.frames;
    limits.seconds = options.seconds;
    limits.fixedStep = options.headless;
    game->loop.emplace(engine, limits);
    // Before the scene is built, so that a recording keeps the save the game is about to read.
    if (std::optional<int> refused =
            game->scenario.Attach(engine, *game->loop, *managers, options, scene))
        return *refused;
    engine.LoadSceneNow(scene);
    if (options.autoplay) {
        // The bot's line is the run's report, and the run ends with the battle, in a window as
        // headless: the window has shown the victory's stars by the time the line comes.
        game::AutoPlayer::Settings bot;
        if (options.skill) bot.skill = game::BotSkill::Named(*options.skill).value_or(bot.skill);
        // Unseeded, the player's dice are as fresh as the game's.
        bot.seed = options.seed ? *options.seed : std::random_device{}();
        bot.takeReward = options.takeReward;
        game::AutoPlayer::Create(
            *managers,
            [&engine](const std::string& line, bool finished) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
                engine.RequestQuit(finished ? 0 : 1);
            },
            bot);
    }
    if (options.screenshot) Screenshot::Arm(engine, *game->loop, limits);
    const bool quiet = options.autoplay && options.headless;
    engine::RunFrames([game] { return game->loop->Tick(); },
                      [game, screenshot = options.screenshot, quiet] {
                          game->scenario.Finish();
                          if (!quiet) {
                              std::printf("lastline: ran %lld frames (%.2f s)\n",
                                          static_cast<long long>(game->loop->framesRun()),
                                          game->engine.clock().unscaledTime());
                          }
                          if (screenshot && !Screenshot::Write(game->engine, *screenshot)) {
                              game->engine.RequestQuit(kExitCannotStart);
                          }
                          game->engine.Shutdown();
                      });
    // Past the last frame on the desktop; in a browser the page runs the frames from now on.
    return engine.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = CommandLine::Parse(argc, argv);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) return UsageError(error->message);
    const Options& options = std::get<Options>(parsed);
    if (options.verbose) engine::Log::SetEcho(engine::LogEcho::Everything);
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("lastline %s\n", engine::App::Version().c_str());
        return 0;
    }
    if (!options.command.empty() && options.command.front() == "save") {
        return RunSaveCommand(options);
    }
    if (!options.command.empty()) {
        return UsageError("unknown command '" + options.command.front() + "'");
    }
    return RunGame(options, argv[0]);
}

// The data manager's life: first start, loading, the files it keeps aside, reset, and a save
// killed half-way.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Platform.h"

namespace game {
namespace {

using E = Kinds;
namespace fs = std::filesystem;

// Files in the data folder whose names start with `prefix`.
std::vector<fs::path> FilesStarting(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

// Counts the tutorial systems the manager made (registered as the designer names it).
struct TutorialCounter : engine::Component {};

void RegisterTutorial(const GameFixture& game) {
    (void)game;
    engine::Resources::RegisterPrefab(
        "Tutorial/TutorialSystem",
        {"TutorialSystem", [](engine::GameObject& go) { go.AddComponent<TutorialCounter>(); }});
}

void WriteOldSave(const fs::path& path, int gems, std::vector<int> stars = {}) {
    PlayerData old;
    old.iGem = gems;
    old.LIST_STAR = std::move(stars);
    ASSERT_TRUE(SaveFile::WriteDocument(path, PlayerDataXml::Serialize(old), nullptr));
}

TEST(PlayerProgress, AFirstStartWritesANewPlayersSave) {
    GameFixture game;
    RegisterTutorial(game);
    game.Start();

    EXPECT_EQ(engine::Settings::GetInt("firsttime"), 1);
    std::string error;
    auto saved = SaveFile::Read(game.savePath(), &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->iGem, 200);
    EXPECT_EQ(saved->CURRENT_DIFFICULTY, E::DIFFICUFT::easy);
    EXPECT_EQ(saved->iCurrentLevel, 0);
    EXPECT_TRUE(saved->LIST_STAR.empty());
    EXPECT_EQ(saved->iCurrentDay, -1);
    EXPECT_EQ(saved->LIST_WEAPON.size(), 10u);
    EXPECT_EQ(saved->LIST_DEFENSE.size(), 3u);
    // The upgrade catalogue binds after that save and does not save itself.
    EXPECT_EQ(game.player().LIST_UPGRADE.size(), 20u);
    EXPECT_EQ(saved->LIST_SUPPORT.size(), 4u);
    EXPECT_TRUE(saved->GetWeapon(E::WEAPON::colt_python)->bIsDefaultGun);

    auto lines = game.world.log().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, game.savePath().string());
    EXPECT_EQ(lines[1].text, "SERIALZER: SAVE DONE!!!!");

    engine::GameObject* tutorial = game.manager().TutorialSystem();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->GetComponent<TutorialCounter>(), nullptr);
    EXPECT_FLOAT_EQ(tutorial->transform().position().z, -2.0f);
}

TEST(PlayerProgress, AnEarlierInstallationsSaveIsKeptAsideNotRead) {
    GameFixture game;
    WriteOldSave(game.savePath(), 999);
    std::string oldBytes = *engine::ReadWholeFile(game.savePath());
    game.Start();

    EXPECT_EQ(game.player().iGem, 200);
    auto kept = FilesStarting(game.world.dataFolder(), "PlayerData.xml.old-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::ReadWholeFile(kept[0]), oldBytes);
    EXPECT_TRUE(game.world.log().Contains(kept[0].string()));
}

TEST(PlayerProgress, AnExistingSaveIsLoadedAndKeepsItsProgress) {
    GameFixture game;
    RegisterTutorial(game);
    engine::Settings::SetInt("firsttime", 1);
    WriteOldSave(game.savePath(), 999, {2, 1});
    game.Start();

    EXPECT_EQ(game.player().iGem, 999);
    EXPECT_EQ(game.player().GetTotalStar(), 3);
    EXPECT_TRUE(game.world.log().Contains("SERIALZER: GET PLAYER DATA DONE!"));
    EXPECT_EQ(game.manager().TutorialSystem(), nullptr) << "a player with stars gets no tutorial";
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 999);
}

TEST(PlayerProgress, AnUnreadableSaveIsMovedAsideBeforeItWouldBeReplaced) {
    const std::string garbage[] = {"this is not a save", "", "QUJDRA==", "\x01\x02"};
    for (const std::string& bytes : garbage) {
        GameFixture game;
        engine::Settings::SetInt("firsttime", 1);
        ASSERT_TRUE(engine::WriteFileAtomically(game.savePath(), bytes));
        PlayerProgress& manager = game.manager();
        manager.PATH_OF_PLAYER_DATA_XML = game.savePath();

        manager.LoadDataPlayer();
        EXPECT_EQ(manager.Record().iGem, 200);
        EXPECT_EQ(engine::ReadWholeFile(game.savePath()), bytes) << "read, not yet replaced";
        EXPECT_TRUE(FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-").empty());

        manager.ProgressChanged();
        auto kept = FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(engine::ReadWholeFile(kept[0]), bytes);
        EXPECT_EQ(game.world.log().Count(kept[0].string()), 1u);
        std::size_t warnings = 0;
        for (const engine::LogLine& line : game.world.log().lines())
            warnings += line.level != engine::LogLevel::Info;
        EXPECT_EQ(warnings, 1u) << "one line says the save cannot be read";
        EXPECT_TRUE(SaveFile::Read(game.savePath(), nullptr));

        manager.ProgressChanged();  // moved once only
        EXPECT_EQ(FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-").size(), 1u);
    }

    // A reset keeps an unreadable save aside too, where a readable one is deleted.
    GameFixture game;
    engine::Settings::SetInt("firsttime", 1);
    ASSERT_TRUE(engine::WriteFileAtomically(game.savePath(), "not a save either"));
    game.manager().PATH_OF_PLAYER_DATA_XML = game.savePath();
    game.manager().LoadDataPlayer();
    game.manager().ResetGame();
    auto kept = FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::ReadWholeFile(kept[0]), "not a save either");
}

TEST(PlayerProgress, UnreadableSettingsDoNotMakeAFirstStartThatSetsTheSaveAside) {
    GameFixture game({.settingsOnDisk = true});
    const fs::path settings = game.world.dataFolder() / "settings";
    ASSERT_TRUE(engine::WriteFileAtomically(settings, "half a settings fi"));
    engine::Settings::Open(settings);
    WriteOldSave(game.savePath(), 4321, {3, 2, 1});
    game.Start();

    EXPECT_EQ(game.player().iGem, 4321);
    EXPECT_EQ(game.player().GetTotalStar(), 6);
    EXPECT_EQ(game.player().GetTotalPlayerLevel(), 3);
    EXPECT_TRUE(FilesStarting(game.world.dataFolder(), "PlayerData.xml.old-").empty());
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 4321);
    engine::Settings::Open(settings);
    EXPECT_EQ(engine::Settings::GetInt("firsttime"), 1) << "stored again";
    std::size_t warnings = 0;
    for (const engine::LogLine& line : game.world.log().lines())
        warnings += line.level != engine::LogLevel::Info;
    EXPECT_EQ(warnings, 1u) << "the settings file's own line";
}

TEST(PlayerProgress, AFolderWhereTheSaveShouldBeIsSaidSoAndKeptAside) {
    GameFixture game;
    engine::Settings::SetInt("firsttime", 1);
    fs::create_directories(game.savePath() / "inside");
    game.Start();

    EXPECT_TRUE(game.world.log().Contains("SERIALZER: " + game.savePath().string() +
                                          " is a folder, not a file; starting from a new record"));
    auto kept = FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::is_directory(kept[0] / "inside")) << "the folder is moved whole";
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 200);
}

TEST(PlayerProgress, ResetForgetsEverythingAndStartsANewPlayer) {
    GameFixture game;
    RegisterTutorial(game);
    game.Start();
    game.player().iGem = 5;
    game.player().LIST_STAR = {3};
    game.manager().ProgressChanged();
    engine::Settings::SetString("Sound", "off");
    engine::GameObject* firstTutorial = game.manager().TutorialSystem();

    game.manager().ResetGame();
    game.world.Step();
    EXPECT_FALSE(engine::Settings::HasKey("Sound"));
    EXPECT_EQ(engine::Settings::GetInt("firsttime"), 1);
    EXPECT_EQ(game.player().iGem, 200);
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 200);
    EXPECT_NE(game.manager().TutorialSystem(), nullptr);
    EXPECT_NE(game.manager().TutorialSystem(), firstTutorial);
    EXPECT_TRUE(FilesStarting(game.world.dataFolder(), "PlayerData.xml.").empty());
}

TEST(PlayerProgress, SavesAreReportedAsDoneOnlyWhenWritten) {
    GameFixture game;
    game.Start();
    game.world.log().Clear();
    const fs::path saved = game.manager().PATH_OF_PLAYER_DATA_XML;
    game.manager().PATH_OF_PLAYER_DATA_XML = game.world.dataFolder() / "gone" / "PlayerData.xml";
    game.manager().ProgressChanged();
    game.manager().ProgressChanged();
    EXPECT_EQ(game.world.log().Count("SERIALZER: SAVE FAILED"), 1u)
        << "said once while it goes on failing";
    EXPECT_FALSE(game.world.log().Contains("SAVE DONE"));
    game.manager().PATH_OF_PLAYER_DATA_XML = saved;
    game.manager().ProgressChanged();
    EXPECT_TRUE(game.world.log().Contains("SAVE DONE"));
    game.manager().PATH_OF_PLAYER_DATA_XML = game.world.dataFolder() / "gone" / "PlayerData.xml";
    game.manager().ProgressChanged();
    EXPECT_EQ(game.world.log().Count("SERIALZER: SAVE FAILED"), 2u)
        << "and again once it failed anew";

    game.manager().PATH_OF_PLAYER_DATA_XML.clear();  // an empty path does nothing at all
    int calls = game.hostCalls;
    game.manager().ProgressChanged();
    EXPECT_EQ(game.hostCalls, calls);
    EXPECT_EQ(game.manager().DeserialzerPlayerData(), std::nullopt);
    EXPECT_TRUE(game.world.log().Contains("SERIALZER: NO FILE EXITS"));
}

TEST(PlayerProgress, TheLastSaveHappensWhenTheManagerGoes) {
    GameFixture game;
    game.Start();
    game.player().iGem = 4321;
    engine::Destroy(&game.manager().gameObject());
    game.world.Step();
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 4321);
    EXPECT_EQ(game.world.engine().exitCode(), 0);
}

TEST(PlayerProgress, ARunWhoseLastSaveFailsDoesNotEndAsASuccess) {
    GameFixture game;
    game.Start();
    game.manager().PATH_OF_PLAYER_DATA_XML = game.world.dataFolder() / "gone" / "PlayerData.xml";
    engine::Destroy(&game.manager().gameObject());
    game.world.Step();
    EXPECT_EQ(game.world.engine().exitCode(), PlayerProgress::kExitProgressNotKept);
}

TEST(PlayerProgress, StarsOfAVictoryFollowTheDifficulty) {
    GameFixture game;
    game.Start();
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, -1}, {-1, -1}};
    for (auto [difficulty, stars] : cases) {
        game.player().CURRENT_DIFFICULTY = static_cast<E::DIFFICUFT>(difficulty);
        EXPECT_EQ(game.manager().CalculateStar(), stars) << difficulty;
    }
}

TEST(PlayerProgress, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    if (!testing_support::kPlatformStartsPrograms) GTEST_SKIP() << "no processes to kill here";
    testing_support::TestWorld world;
    const fs::path save = world.dataFolder() / "PlayerData.xml";
    PlayerData record;
    for (int i = 0; i < 45; ++i)
        record.LIST_STAR.push_back(3);
    record.iGem = 0;
    ASSERT_TRUE(SaveFile::WriteDocument(save, PlayerDataXml::Serialize(record), nullptr));

    // Each child says when its first save is on disk (a loaded disk takes tens of
    // milliseconds for one) and is killed a moment into the saves that follow.
    int lastGems = 0;
    for (int round = 0; round < 12; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves forever, each with more gems, until it is killed.
            close(saved[0]);
            for (int gems = lastGems + 1;; ++gems) {
                record.iGem = gems;
                if (SaveFile::WriteDocument(save, PlayerDataXml::Serialize(record), nullptr) &&
                    saved[1] >= 0) {
                    (void)!write(saved[1], "s", 1);
                    close(saved[1]);
                    saved[1] = -1;
                }
            }
        }
        close(saved[1]);
        pollfd first{saved[0], POLLIN, 0};
        const bool reported = poll(&first, 1, 60'000) == 1;
        close(saved[0]);
        if (reported) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(500 + engine::Random::Range(0, 8000)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(reported) << "round " << round << ": the child finished no save in a minute";

        std::string error;
        auto read = SaveFile::Read(save, &error);
        ASSERT_TRUE(read) << "round " << round << ": " << error;
        EXPECT_GT(read->iGem, lastGems) << "round " << round << ": a finished save was lost";
        EXPECT_EQ(read->LIST_STAR.size(), 45u);
        lastGems = read->iGem;
    }
    engine::AtomicFileWriter::RemoveLeftovers(save);
    EXPECT_TRUE(FilesStarting(world.dataFolder(), "PlayerData.xml.tmp-").empty());
}

}  // namespace
}  // namespace game

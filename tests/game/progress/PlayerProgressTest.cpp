// The player's progress through a run: first start, loading, the files it keeps aside, when
// it saves (once a frame, after a change), reset, and a save killed half-way.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "game/progress/GameReset.h"
#include "game/progress/PlayerDataLimits.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "game/progress/TutorialStarter.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Platform.h"
#include "tests/support/SkipNote.h"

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

// Runs `check` in the first frame, right after the progress's first run (it rides on an
// object made after the managers) and before the frame's end saves.
void AtFirstRun(std::function<void()> check) {
    struct FirstRun : engine::Component {
        explicit FirstRun(std::function<void()> run) : run_(std::move(run)) {}
        void Start() override { run_(); }
        std::function<void()> run_;
    };
    engine::CreateGameObject("first run").AddComponent<FirstRun>(std::move(check));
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
    // The upgrade catalogue binds after that save: its entries reach the file at the next one.
    EXPECT_TRUE(saved->LIST_UPGRADE.empty());
    EXPECT_EQ(game.player().LIST_UPGRADE.size(), 20u);
    EXPECT_EQ(saved->LIST_SUPPORT.size(), 4u);
    EXPECT_TRUE(saved->GetWeapon(E::WEAPON::colt_python)->bIsDefaultGun);

    auto lines = game.world.log().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, game.savePath().string());
    EXPECT_EQ(game.saves(), 1u) << "the first frame's changes make one save";

    engine::GameObject* tutorial = game.services().tutorialStarter().TutorialSystem();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->GetComponent<TutorialCounter>(), nullptr);
    EXPECT_FLOAT_EQ(tutorial->transform().position().z, -2.0f);
}

// Settings that lost their word for an earlier start (gone, a key missing or 0, a header only)
// cost no progress: the save in the folder is the proof, and it is read; the settings are told
// again, and one line says what happened.
TEST(PlayerProgress, ASaveIsReadWhateverTheSettingsForgot) {
    const char* const cases[] = {
        nullptr,  // no settings file
        "# lastline settings 1\ns Sound off\n",
        "# lastline settings 1\ni firsttime 0\n",
        "# lastline settings 1\n",
    };
    for (const char* settingsText : cases) {
        SCOPED_TRACE(settingsText ? settingsText : "no settings");
        GameFixture game({.settingsOnDisk = true});
        const fs::path settings = game.world.dataFolder() / "settings";
        if (settingsText) {
            ASSERT_TRUE(engine::WriteFileAtomically(settings, settingsText));
        }
        engine::Settings::Open(settings);
        WriteOldSave(game.savePath(), 4321, {3, 2, 1});
        game.Start();

        EXPECT_EQ(game.player().iGem, 4321);
        EXPECT_EQ(game.player().GetTotalStar(), 6);
        EXPECT_TRUE(FilesStarting(game.world.dataFolder(), "PlayerData.xml.").empty())
            << "nothing set aside";
        EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 4321);
        engine::Settings::Open(settings);
        EXPECT_EQ(engine::Settings::GetInt("firsttime"), 1) << "told again";
        EXPECT_EQ(game.world.log().Count("does not say firsttime"), 1u);
        std::size_t warnings = 0;
        for (const engine::LogLine& line : game.world.log().lines())
            warnings += line.level != engine::LogLevel::Info;
        EXPECT_EQ(warnings, 1u);
    }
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
    EXPECT_EQ(game.services().tutorialStarter().TutorialSystem(), nullptr)
        << "a player with stars gets no tutorial";
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 999);
}

// A save holding values past what play gives (edited by hand, or by another program) is read
// with them held at their ceilings, said in one line; what the game adds afterwards stops
// there too, so no reward can run a counter past the integers' end.
TEST(PlayerProgress, ValuesPastTheirCeilingsAreHeldThereAndSumsStopAtThem) {
    using L = PlayerDataLimits;
    GameFixture game;
    engine::Settings::SetInt("firsttime", 1);
    WriteOldSave(game.savePath(), INT_MAX, {INT_MAX, INT_MAX, 2});
    game.Start();
    EXPECT_EQ(game.player().iGem, L::kGems.most);
    EXPECT_EQ(game.player().LIST_STAR, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(game.player().GetTotalStar(), 8);
    EXPECT_EQ(game.world.log().Count("iGem is 2147483647, held at 999999999"), 1u);

    SupportData::Saved& grenades = *game.player().GetSupport(E::SUPPORT::grenade);
    grenades.iCurrentValue = L::kSupports.most - 1;
    const E::REWARD rewards[] = {E::REWARD::check_in_d1_gem, E::REWARD::ads_free_gem,
                                 E::REWARD::victory_gem_easy, E::REWARD::check_in_d3_grenade};
    for (E::REWARD kind : rewards) {
        const RewardData& reward = *game.gameCatalogue().GetReward(kind);
        game.manager().TakeReward(reward, reward.GetVictoryGem(1.0f), true);
        EXPECT_EQ(game.player().iGem, L::kGems.most) << EnumName(kind);
    }
    EXPECT_EQ(grenades.iCurrentValue, L::kSupports.most);
    game.world.Step();
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, L::kGems.most);
}

// The one way counters are summed: never past an end, and a value already beyond one (a save
// read before its ceilings were known) is not moved further.
TEST(PlayerProgress, ASumStopsAtTheEndsOfItsRange) {
    using L = PlayerDataLimits;
    const L::Range range{0, 100};
    const struct {
        int value, more, sum;
    } cases[] = {{40, 50, 90},          {90, 50, 100}, {10, -50, 0}, {150, 5, 150},
                 {150, -60, 90},        {-5, 3, -2},   {-5, -3, -5}, {INT_MAX, INT_MAX, INT_MAX},
                 {INT_MIN, -1, INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(L::Add(c.value, c.more, range), c.sum) << c.value << " + " << c.more;
}

TEST(PlayerProgress, AnUnreadableSaveIsMovedAsideBeforeItWouldBeReplaced) {
    const std::string garbage[] = {"this is not a save", "", "QUJDRA==", "\x01\x02"};
    for (const std::string& bytes : garbage) {
        GameFixture game;
        engine::Settings::SetInt("firsttime", 1);
        ASSERT_TRUE(engine::WriteFileAtomically(game.savePath(), bytes));
        bool untouched = false;
        AtFirstRun([&] {
            untouched =
                engine::ReadWholeFile(game.savePath()) == bytes &&
                FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-").empty();
        });
        game.Start();
        EXPECT_TRUE(untouched) << "read, and not replaced before the first frame's save";
        EXPECT_EQ(game.player().iGem, 200);

        auto kept = FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(engine::ReadWholeFile(kept[0]), bytes);
        EXPECT_EQ(game.world.log().Count(kept[0].string()), 1u);
        std::size_t warnings = 0;
        for (const engine::LogLine& line : game.world.log().lines())
            warnings += line.level != engine::LogLevel::Info;
        EXPECT_EQ(warnings, 1u) << "one line says the save cannot be read";
        EXPECT_TRUE(SaveFile::Read(game.savePath(), nullptr));

        game.manager().ProgressChanged();  // moved once only
        game.world.Step();
        EXPECT_EQ(FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-").size(), 1u);
    }

    // A reset keeps an unreadable save aside too, where a readable one is deleted.
    GameFixture game;
    engine::Settings::SetInt("firsttime", 1);
    ASSERT_TRUE(engine::WriteFileAtomically(game.savePath(), "not a save either"));
    AtFirstRun([&] { game.services().reset().Reset(); });
    game.Start();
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
    game.world.Step();
    engine::Settings::SetString("Sound", "off");
    TutorialStarter& tutorial = game.services().tutorialStarter();
    engine::GameObject* firstTutorial = tutorial.TutorialSystem();

    game.services().reset().Reset();
    game.world.Step();
    EXPECT_FALSE(engine::Settings::HasKey("Sound"));
    EXPECT_EQ(engine::Settings::GetInt("firsttime"), 1);
    EXPECT_EQ(game.player().iGem, 200);
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 200);
    EXPECT_NE(tutorial.TutorialSystem(), nullptr);
    EXPECT_NE(tutorial.TutorialSystem(), firstTutorial);
    EXPECT_TRUE(FilesStarting(game.world.dataFolder(), "PlayerData.xml.").empty());
}

// When to save: a change is saved at the end of its frame, as the record stood when the
// change was said; two changes in a frame make one write, a frame without one makes none.
TEST(PlayerProgress, ChangesAreSavedOnceAtTheEndOfTheirFrameAsTheyWereSaid) {
    GameFixture game;
    game.Start();
    game.world.log().Clear();

    game.player().iGem = 300;
    game.manager().ProgressChanged();
    game.player().iGem = 400;
    game.manager().ProgressChanged();
    game.player().iGem = 450;  // not said yet
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 200) << "not before the frame ends";
    game.world.Step();
    EXPECT_EQ(game.saves(), 1u);
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 400);

    game.world.Step(3);
    EXPECT_EQ(game.saves(), 1u) << "frames without a change write nothing";
    game.manager().ProgressChanged();
    game.world.Step();
    EXPECT_EQ(game.saves(), 2u);
    EXPECT_EQ(SaveFile::Read(game.savePath(), nullptr)->iGem, 450);
}

// Before the record has been read nothing is written: no save could hold the player's own.
TEST(PlayerProgress, NothingIsSavedBeforeTheRecordIsRead) {
    GameFixture game;
    game.manager().ProgressChanged();
    game.manager().SaveChanges();
    EXPECT_FALSE(fs::exists(game.savePath()));
    EXPECT_EQ(game.saves(), 0u);
}

TEST(PlayerProgress, SavesAreReportedAsDoneOnlyWhenWritten) {
    GameFixture game;
    game.Start();
    game.world.log().Clear();
    // The data folder goes (a disk unplugged): every save fails until it is back.
    auto saveInFrame = [&] {
        game.manager().ProgressChanged();
        game.world.Step();
    };
    fs::remove_all(game.world.dataFolder());
    saveInFrame();
    saveInFrame();
    EXPECT_EQ(game.world.log().Count("SERIALZER: SAVE FAILED"), 1u)
        << "said once while it goes on failing";
    EXPECT_EQ(game.saves(), 0u);
    fs::create_directories(game.world.dataFolder());
    saveInFrame();
    EXPECT_EQ(game.saves(), 1u);
    EXPECT_TRUE(SaveFile::Read(game.savePath(), nullptr));
    fs::remove_all(game.world.dataFolder());
    saveInFrame();
    EXPECT_EQ(game.world.log().Count("SERIALZER: SAVE FAILED"), 2u)
        << "and again once it failed anew";
    fs::create_directories(game.world.dataFolder());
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
    fs::remove_all(game.world.dataFolder());
    engine::Destroy(&game.manager().gameObject());
    game.world.Step();
    fs::create_directories(game.world.dataFolder());
    EXPECT_EQ(game.world.engine().exitCode(), PlayerProgress::kExitProgressNotKept);
}

// Takes every byte the heap can still give once the process may map no more, then gives
// `room` back: what is asked for next is granted only if it is small. Lets go when it goes.
class TightMemory {
public:
    explicit TightMemory(std::size_t room) {
        getrlimit(RLIMIT_AS, &before_);
        rlimit tight = before_;
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        tight.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        setrlimit(RLIMIT_AS, &tight);
        // Each block taken holds the one before, so that the list costs nothing more.
        for (std::size_t size = std::size_t{1} << 24; size >= sizeof(void*); size /= 2) {
            while (void* block = std::malloc(size)) {
                *static_cast<void**>(block) = taken_;
                taken_ = block;
            }
        }
        for (std::size_t given = 0; given < room && taken_;) {
            void* next = *static_cast<void**>(taken_);
            std::free(taken_);
            taken_ = next;
            given += 64;  // at least; small blocks were taken last
        }
    }
    ~TightMemory() {
        while (taken_) {
            void* next = *static_cast<void**>(taken_);
            std::free(taken_);
            taken_ = next;
        }
        setrlimit(RLIMIT_AS, &before_);
    }
    TightMemory(const TightMemory&) = delete;
    TightMemory& operator=(const TightMemory&) = delete;

private:
    rlimit before_{};
    void* taken_ = nullptr;
};

// A load that cannot finish (here the memory runs out as the save, as large as a save may be,
// is read) leaves a record that is no one's: the save is kept aside whole, nothing is written
// over it, not even at the run's end, one line says so, and the run ends as a failure.
TEST(PlayerProgress, ALoadThatFailsKeepsTheSaveAsideAndWritesNothing) {
    if (!testing_support::kPlatformStartsPrograms) GTEST_SKIP() << "no process of its own here";
    if (!testing_support::kPlatformThrowsBadAlloc)
        GTEST_SKIP() << testing_support::NoteSkip(
            "bad_alloc", "AddressSanitizer ends the program where the memory runs out");
    int verdict[2];
    ASSERT_EQ(pipe(verdict), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // In a process of its own: the memory it starves is nobody else's.
        close(verdict[0]);
        std::string says;
        {
            GameFixture game;
            engine::Settings::SetInt("firsttime", 1);
            const std::string bytes(SaveFile::kMostBytes, 'A');
            engine::WriteFileAtomically(game.savePath(), bytes);
            {
                TightMemory tight(512 << 10);
                game.Start();
            }
            engine::Destroy(&game.manager().gameObject());
            game.world.Step();
            auto kept = FilesStarting(game.world.dataFolder(), "PlayerData.xml.unreadable-");
            if (kept.size() != 1 ||
                engine::ReadWholeFile(kept[0], nullptr, SaveFile::kMostBytes) != bytes)
                says += "the save was not kept aside whole; ";
            if (fs::exists(game.savePath())) says += "a save was written; ";
            if (game.world.engine().exitCode() != PlayerProgress::kExitProgressNotKept)
                says +=
                    "the run ended with " + std::to_string(game.world.engine().exitCode()) + "; ";
            if (game.world.log().Count("could not be loaded") != 1) says += "no line said so; ";
        }
        (void)!write(verdict[1], says.data(), says.size());
        _exit(0);
    }
    close(verdict[1]);
    std::string says;
    char buffer[256];
    for (ssize_t n; (n = read(verdict[0], buffer, sizeof buffer)) > 0;)
        says.append(buffer, static_cast<std::size_t>(n));
    close(verdict[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not finish";
    EXPECT_EQ(says, "");
}

TEST(PlayerProgress, StarsOfAVictoryFollowTheDifficulty) {
    GameFixture game;
    game.Start();
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, -1}, {-1, -1}};
    for (auto [difficulty, stars] : cases) {
        game.player().CURRENT_DIFFICULTY = static_cast<E::DIFFICUFT>(difficulty);
        EXPECT_EQ(game.player().StarsForVictory(), stars) << difficulty;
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

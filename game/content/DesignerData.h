#pragma once
// Every designer record of the game, read from the JSON files under the asset folder's data/
// at start-up and checked as a whole before any scene builds: types, ranges, member names, one
// record per kind, and the links between files (every zombie kind a level lists has a record,
// every piece of gear a level can roll has a sprite, a level's boss is a boss). A mistake
// stops start-up with one line naming the file, the record and the field.
//
// Once loaded, the data is served through the engine's resources:
//   engine::Resources::Load<game::DesignerData>(game::DesignerData::kResourcePath)
//   engine::Resources::Load<game::LevelData>("Levels/Configs/Level_3")

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/LevelData.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/catalogue/SupportData.h"
#include "game/catalogue/UpgradeData.h"
#include "game/catalogue/ZombieData.h"
#include "game/texts/TextTable.h"

namespace game {

class DesignerData {
public:
    // One sound effect and the resource path of its clip.
    using SoundEntry = SoundPlayer::SoundDesign;

    static constexpr std::string_view kResourcePath = "Designer";
    // The most one data file may hold: the largest is a few thousand bytes.
    static constexpr std::uintmax_t kMostBytes = 4 << 20;
    // How deep a file's values may nest: the records need four levels. Deeper is refused as
    // it is read, before anything walks it.
    static constexpr int kMostNesting = 32;
    // The files, relative to the data folder, in the order they are read.
    static constexpr std::string_view kDataManagerFile = "Game/DataManager.json";
    static constexpr std::string_view kInfoGameFile = "Game/InfoGame.json";
    static constexpr std::string_view kGemPacksFile = "Shop/GemPacks.json";
    static constexpr std::string_view kRewardsFile = "Rewards/Rewards.json";
    static constexpr std::string_view kCheckInFile = "Rewards/CheckIn.json";
    static constexpr std::string_view kGunsFile = "Catalogue/Guns.json";
    static constexpr std::string_view kDefensesFile = "Catalogue/Defenses.json";
    static constexpr std::string_view kSupportsFile = "Catalogue/Supports.json";
    static constexpr std::string_view kUpgradesFile = "Catalogue/Upgrades.json";
    static constexpr std::string_view kSpritesFile = "Catalogue/Sprites.json";
    static constexpr std::string_view kZombiesFile = "Zombies/Zombies.json";
    static constexpr std::string_view kSoundsFile = "Audio/Sounds.json";
    static constexpr std::string_view kLevelPrefix = "Levels/Configs/Level_";
    // The words of the screens in each language; the Chinese table also takes the records'.
    static constexpr std::string_view kChineseTextsFile = "Texts/zh.json";
    static constexpr std::string_view kEnglishTextsFile = "Texts/en.json";

    // Reads and checks every file under `dataFolder`: the data, or the first mistake.
    [[nodiscard]] static std::variant<std::shared_ptr<DesignerData>, std::string> Load(
        const std::filesystem::path& dataFolder);
    // Serves the data through the engine's resources (see above).
    static void Register(std::shared_ptr<DesignerData> data);

    // Parses the text of one file (named as in the data folder) into this data; the mistake,
    // if any. Levels beyond TOTAL_LEVEL_IN_GAME are refused.
    [[nodiscard]] std::optional<std::string> ParseFile(std::string_view relative,
                                                       std::string_view text);
    // The checks that join files; run once every file is in. The records' words join the
    // Chinese table first, so that both tables are checked whole.
    [[nodiscard]] std::optional<std::string> CheckAcrossFiles();

    // Level number `number` (1-based), or nullptr.
    [[nodiscard]] const LevelData* Level(int number) const;
    // How a data file is named in messages ("assets/data/Catalogue/Guns.json").
    [[nodiscard]] static std::string Shown(std::string_view relative);
    [[nodiscard]] static std::string LevelFile(int number);  // "Levels/Configs/Level_7.json"

    GameCatalogue::Design game;  // the data manager's file, the game information, packs, rewards
    std::vector<Kinds::REWARD> checkInCalendar;  // day 1 first
    std::vector<GunData> guns;
    std::vector<DefenseData> defenses;
    std::vector<SupportData> supports;
    std::vector<UpgradeData> upgrades;
    SpriteCatalogue::ItemsForZombie gearSprites;
    std::vector<SpriteCatalogue::SpriteOfSupport> supportSprites;
    std::vector<ZombieData> zombies;
    std::vector<SoundEntry> sounds;                     // one per SOUND member, in member order
    std::vector<MusicPlayer::TrackDesign> musicTracks;  // the music loops and their moods
    std::map<int, LevelData> levels;                    // by level number
    std::optional<LevelData> levelDefault;              // Level_default
    TextTable::Tables texts;                            // every text a player reads
};

}  // namespace game

#include "game/progress/PlayerProgress.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/FirstWith.h"
#include "game/catalogue/PersistentInstance.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"

namespace game {

engine::Ref<PlayerProgress> PlayerProgress::Instance;
namespace {

constexpr std::string_view kFirstTime = "firsttime";

}  // namespace

PlayerProgress::PlayerProgress(Design design)
    : eMode(design.eMode),
      LIST_INFO_GAME(std::move(design.LIST_INFO_GAME)),
      PRICE_CONFIG(design.PRICE_CONFIG),
      prefabTUTORIAL_SYSTEM(std::move(design.prefabTUTORIAL_SYSTEM)),
      TOTAL_LEVEL_IN_GAME(design.TOTAL_LEVEL_IN_GAME),
      LIST_IAP_CONFIG_FILE(std::move(design.LIST_IAP_CONFIG_FILE)),
      LIST_REWARD(std::move(design.LIST_REWARD)) {}

void PlayerProgress::Awake() {
    if (!TakePersistentInstance(Instance, *this)) return;
    _mainGameInfo = GetInfoGame(Kinds::PLATFROM::android);
}

void PlayerProgress::Start() {
    if (Instance.Get() == this) Init();
}

void PlayerProgress::OnDestroy() {
    if (Instance.Get() != this) return;
    ProgressChanged();
    // The run ends with the player's progress not on disk: that is no success.
    if (saveFailing_) engine::App::Quit(kExitProgressNotKept);
}

const InfoGame* PlayerProgress::GetInfoGame(Kinds::PLATFROM _platform) const {
    return FirstWith(LIST_INFO_GAME, &InfoGame::ePlatform, _platform);
}

const RewardData* PlayerProgress::GetReward(Kinds::REWARD _reward) const {
    return FirstWith(LIST_REWARD, &RewardData::eReward, _reward);
}

const ShopData* PlayerProgress::GetIAPConfigFile(Kinds::KIND_OF_IAP _product) const {
    return FirstWith(LIST_IAP_CONFIG_FILE, &ShopData::eKindOfIap, _product);
}

void PlayerProgress::Init() {
    thisPlayerData = PlayerData();
    PATH_OF_PLAYER_DATA_XML = engine::App::DataFolder() / SaveFile::kFileName;
    LoadDataPlayer();
    if (ArmoryCatalogue* weapons = ArmoryCatalogue::Instance.Get()) weapons->Init();
    if (UpgradeCatalogue* upgrades = UpgradeCatalogue::Instance.Get()) upgrades->Init();
    if (thisPlayerData.GetTotalStar() == 0) CreateTutorialSystem();
}

void PlayerProgress::LoadDataPlayer() {
    unreadableReason_.clear();
    engine::AtomicFileWriter::RemoveLeftovers(PATH_OF_PLAYER_DATA_XML);
    std::error_code ec;
    bool readable = true;
    if (engine::Settings::GetInt(kFirstTime, 0) == 0) {
        // Settings that could not be read say nothing about the installation: its save is
        // read as on any other start.
        bool firstStart = !engine::Settings::WasUnreadable();
        engine::Settings::SetInt(kFirstTime, 1);
        engine::Settings::Save();
        if (!firstStart) {
            engine::Log::Info("SERIALZER: the settings were unreadable; this is no first start");
        }
        // A fresh installation never reads an old file, but it keeps it.
        if (firstStart && std::filesystem::exists(PATH_OF_PLAYER_DATA_XML, ec)) {
            if (auto moved = engine::MoveAside(PATH_OF_PLAYER_DATA_XML, ".old")) {
                engine::Log::Info("SERIALZER: a save from an earlier installation was kept as ",
                                  moved->string());
            } else {
                unreadableReason_ = "it belongs to an earlier installation";
                readable = false;
            }
        }
    }
    engine::Log::Info(PATH_OF_PLAYER_DATA_XML.string());
    if (readable && std::filesystem::exists(PATH_OF_PLAYER_DATA_XML, ec)) {
        if (std::optional<PlayerData> loaded = DeserialzerPlayerData()) {
            thisPlayerData = std::move(*loaded);
        }
    } else {
        ProgressChanged();
    }
}

void PlayerProgress::ProgressChanged() {
    if (PATH_OF_PLAYER_DATA_XML.empty()) return;
    std::string document = PlayerDataXml::Serialize(thisPlayerData);
    if (LINKS.callHost) LINKS.callHost("chaping");
    if (!SetAsideUnreadableSave()) return;
    std::string error;
    if (!SaveFile::WriteDocument(PATH_OF_PLAYER_DATA_XML, document, &error)) {
        // Said once while it goes on failing (a full disk fails every save until it is not).
        if (!saveFailing_) {
            engine::Log::Error("SERIALZER: SAVE FAILED: ", error,
                               "; the last save that worked stays, and the game tries again at "
                               "every save");
        }
        saveFailing_ = true;
        return;
    }
    saveFailing_ = false;
    engine::Log::Info("SERIALZER: SAVE DONE!!!!");
}

std::optional<PlayerData> PlayerProgress::DeserialzerPlayerData() {
    std::error_code ec;
    if (!std::filesystem::exists(PATH_OF_PLAYER_DATA_XML, ec)) {
        engine::Log::Info("SERIALZER: NO FILE EXITS");
        return std::nullopt;
    }
    std::string error;
    std::optional<PlayerData> data = SaveFile::Read(PATH_OF_PLAYER_DATA_XML, &error);
    if (!data) {
        unreadableReason_ = error;
        engine::Log::Warning("SERIALZER: ", error,
                             "; starting from a new record, it is kept aside at the next save");
        return std::nullopt;
    }
    engine::Log::Info("SERIALZER: GET PLAYER DATA DONE!");
    return data;
}

void PlayerProgress::ResetGame() {
    if (engine::GameObject* tutorial = tutorial_.Get()) engine::Destroy(tutorial);
    tutorial_.Reset();
    engine::Settings::DeleteAll();
    std::error_code ec;
    if (!unreadableReason_.empty()) {
        SetAsideUnreadableSave();
    } else {
        std::filesystem::remove(PATH_OF_PLAYER_DATA_XML, ec);
    }
    Init();
    if (LINKS.loadScene) {
        LINKS.loadScene(vocab::ScreenManager::SCENE::Menu);
    } else if (engine::SceneManager::Has(SceneName(vocab::ScreenManager::SCENE::Menu))) {
        engine::SceneManager::LoadScene(SceneName(vocab::ScreenManager::SCENE::Menu));
    }
}

int PlayerProgress::CalculateStar() const {
    int difficulty = EnumValue(thisPlayerData.CURRENT_DIFFICULTY);
    return EnumFromValue<Kinds::DIFFICUFT>(difficulty) ? difficulty + 1 : -1;
}

void PlayerProgress::CreateTutorialSystem() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(prefabTUTORIAL_SYSTEM);
    if (!prefab || !*prefab) {
        engine::Log::Info("TUTORIAL: no tutorial system \"", prefabTUTORIAL_SYSTEM,
                          "\" in this build");
        return;
    }
    tutorial_ = &engine::Instantiate(*prefab, {0.0f, 0.0f, -2.0f}, 0.0f);
}

bool PlayerProgress::SetAsideUnreadableSave() {
    if (unreadableReason_.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::exists(PATH_OF_PLAYER_DATA_XML, ec)) {
        unreadableReason_.clear();
        return true;
    }
    std::string error;
    std::optional<std::filesystem::path> moved =
        engine::MoveAside(PATH_OF_PLAYER_DATA_XML, ".unreadable", &error);
    if (!moved) {
        engine::Log::Error("SERIALZER: the unreadable save stays where it is (", error,
                           "); progress is not saved");
        return false;
    }
    // What was promised when it was read: one warning says it, this says where it went.
    engine::Log::Info("SERIALZER: the unreadable save (", unreadableReason_, ") was kept as ",
                      moved->string());
    unreadableReason_.clear();
    return true;
}

}  // namespace game

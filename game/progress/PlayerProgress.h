#pragma once
// Owns the player's progress for the whole run: creates the record, loads it from the save
// file, binds the catalogues to it, writes it back, resets the game, and holds the designer
// lists through which rewards, gem packs and per-platform game information are found.
//
// The save file is never lost behind the player's back: a file that exists but cannot be read
// is moved aside (PlayerData.xml.unreadable-<stamp>) before the first save that would replace
// it, and on the first start of a fresh installation an old file is moved aside
// (PlayerData.xml.old-<stamp>) rather than deleted. Settings that could not be read make no
// first start: the save is read as on any other.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/catalogue/GameLinks.h"
#include "game/catalogue/InfoGame.h"
#include "game/catalogue/PriceUnitConfig.h"
#include "game/catalogue/RewardData.h"
#include "game/catalogue/ShopData.h"
#include "game/foundation/ClassEnums.h"
#include "game/progress/PlayerData.h"

namespace game {

class PlayerProgress : public engine::Component {
public:
    using MODE = vocab::PlayerProgress::MODE;

    // The exit code of a run whose last save failed (the program's "a file not written").
    static constexpr int kExitProgressNotKept = 1;

    // The designer's settings of the manager.
    struct Design {
        MODE eMode = MODE::Release;
        std::vector<InfoGame> LIST_INFO_GAME;
        PriceUnitConfig PRICE_CONFIG;
        std::string prefabTUTORIAL_SYSTEM;  // prefab path of the tutorial system
        int TOTAL_LEVEL_IN_GAME = 0;
        std::vector<ShopData> LIST_IAP_CONFIG_FILE;
        std::vector<RewardData> LIST_REWARD;
    };

    explicit PlayerProgress(Design design);

    // The first manager becomes Instance and survives scene loads; a later one destroys its
    // own object. Takes the android game-info record.
    void Awake() override;
    // First run: Init.
    void Start() override;
    // The end of the process: the progress is written one last time; when it cannot be, the
    // run ends with kExitProgressNotKept.
    void OnDestroy() override;

    [[nodiscard]] const InfoGame* GAME_INFO() const { return _mainGameInfo; }
    [[nodiscard]] PlayerData& Record() { return thisPlayerData; }
    void SetTHE_DATA_PLAYER(PlayerData data) { thisPlayerData = std::move(data); }

    // The first record with that key, or nullptr.
    [[nodiscard]] const InfoGame* GetInfoGame(Kinds::PLATFROM _platform) const;
    [[nodiscard]] const RewardData* GetReward(Kinds::REWARD _reward) const;
    [[nodiscard]] const ShopData* GetIAPConfigFile(Kinds::KIND_OF_IAP _product) const;

    // A new record, the save file read (or written), the catalogues bound, the tutorial
    // created for a player without stars.
    void Init();
    void LoadDataPlayer();
    void ProgressChanged();
    [[nodiscard]] std::optional<PlayerData> DeserialzerPlayerData();
    // Forgets everything: settings, save file, tutorial; starts again from the menu.
    void ResetGame();
    // Stars a victory earns at the current difficulty (1, 2, 3), -1 for an unknown one.
    [[nodiscard]] int CalculateStar() const;

    // The tutorial system created for this player, if it still exists.
    [[nodiscard]] engine::GameObject* TutorialSystem() const { return tutorial_.Get(); }

    static engine::Ref<PlayerProgress> Instance;

    MODE eMode = MODE::Release;
    std::vector<InfoGame> LIST_INFO_GAME;
    const InfoGame* _mainGameInfo = nullptr;
    PriceUnitConfig PRICE_CONFIG;
    std::string prefabTUTORIAL_SYSTEM;
    int TOTAL_LEVEL_IN_GAME = 0;
    PlayerData thisPlayerData;
    std::filesystem::path PATH_OF_PLAYER_DATA_XML;
    std::vector<ShopData> LIST_IAP_CONFIG_FILE;
    std::vector<RewardData> LIST_REWARD;

    // Calls into the parts above the progress (screens, sound, battle, host).
    GameLinks LINKS;

private:
    void CreateTutorialSystem();
    // Moves an unreadable save out of the way; false when it must not be overwritten.
    bool SetAsideUnreadableSave();

    engine::Ref<engine::GameObject> tutorial_;
    // Why the save file that exists could not be read; empty while it reads (or is gone).
    std::string unreadableReason_;
    // The last save could not be written.
    bool saveFailing_ = false;
};

}  // namespace game

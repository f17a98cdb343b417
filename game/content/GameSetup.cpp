/*
 * Turns the designer's files into a game ready to open its first scene. LoadGameData must succeed
 * first, because RegisterGame and CheckBattleChoice fetch the shared DesignerData back from the
 * engine's resources instead of being handed it. RegisterGame then creates the managers and passes
 * their one GameServices to the gameplay scene, the tutorial prefab and the screens' scenes.
 */
#include "game/content/GameSetup.h"

#include <variant>

#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/content/TutorialSystem.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/ScreenScenes.h"
#include "game/services/GameServices.h"

namespace game {

std::optional<std::string> LoadGameData() {
    auto loaded = DesignerData::Load(engine::App::AssetFolder() / "data");
    if (auto* problem = std::get_if<std::string>(&loaded)) return *problem;
    // Reached only when every file passed, so a failed load registers nothing.
    DesignerData::Register(std::get<std::shared_ptr<DesignerData>>(std::move(loaded)));
    return std::nullopt;
}

GameServices* RegisterGame(const BattleChoice& battle, const StandInChoice& services) {
    auto data = engine::Resources::Load<DesignerData>(DesignerData::kResourcePath);
    if (!data) {
        engine::Log::Error("the designer data is not loaded; the game's managers are missing");
        return nullptr;
    }
    GameServices& run = GameManagers::Create(*data, services);
    if (!battle.empty()) {
        run.gameObject().AddComponent<ApplyBattleChoice>(run.progress(), battle);
    }
    content::GameplayScene::Register(run, *data);
    content::RegisterTutorialSystem(data->game.prefabTUTORIAL_SYSTEM, run);
    ScreenScenes::Register(run);
    return &run;
}

std::optional<std::string> CheckBattleChoice(const BattleChoice& battle) {
    auto data = engine::Resources::Load<DesignerData>(DesignerData::kResourcePath);
    // Missing data counts as no mistake here; RegisterGame logs that case and returns nullptr.
    if (!battle.level || !data) return std::nullopt;
    int last = data->game.TOTAL_LEVEL_IN_GAME;
    // With 20 levels, 20 passes and 21 gives "--level 21: the game has levels 1 to 20".
    if (*battle.level <= last) return std::nullopt;
    return "--level " + std::to_string(*battle.level) + ": the game has levels 1 to " +
           std::to_string(last);
}

std::string BootScene() {
    return std::string(SceneName(vocab::SceneChanger::SCENE::Menu));
}

}  // namespace game

#include "game/content/GameSetup.h"

#include <variant>

#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"

namespace game {

std::optional<std::string> LoadGameData() {
    auto loaded = DesignerData::Load(engine::App::AssetFolder() / "data");
    if (auto* problem = std::get_if<std::string>(&loaded)) return *problem;
    DesignerData::Register(std::get<std::shared_ptr<DesignerData>>(std::move(loaded)));
    return std::nullopt;
}

void RegisterGame() {
    auto data = engine::Resources::Load<DesignerData>(DesignerData::kResourcePath);
    if (!data) {
        engine::Log::Error("the designer data is not loaded; the game's managers are missing");
        return;
    }
    GameManagers::Create(*data);
}

std::string BootScene() {
    return engine::SceneManager::Has("Menu") ? "Menu" : "";
}

}  // namespace game

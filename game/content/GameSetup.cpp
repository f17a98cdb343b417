#include "game/content/GameSetup.h"

#include "engine/core/SceneManager.h"

namespace game {

void RegisterGame() {}

std::string BootScene() {
    return engine::SceneManager::Has("Menu") ? "Menu" : "";
}

}  // namespace game

#include "game/screens/ScreenScenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/levelselection/LevelMapScreen.h"
#include "game/screens/menu/MenuScreen.h"
#include "game/screens/upgrade/UpgradeScreen.h"

namespace game {

void ScreenScenes::Register() {
    using SCENE = PopupStack::SCENE;
    engine::SceneManager::Register(std::string(SceneName(SCENE::Menu)), MenuScreen::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::LevelSelection)),
                                   LevelMapScreen::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::Weapon)), ArmoryScreen::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::Upgrade)),
                                   UpgradeScreen::BuildScene);
}

}  // namespace game

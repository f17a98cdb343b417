/*
 * Gives the scene manager a name and a build function for each of four screens. The names come
 * from SceneName, which TheUiManager::LoadScene also uses for its lookup, so a request by SCENE
 * value finds the scene registered here.
 */
#include "game/screens/ScreenScenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/armory/MainCode_Weapon.h"
#include "game/screens/levelselection/MainCode_LevelSelection.h"
#include "game/screens/menu/MainCode_Menu.h"
#include "game/screens/upgrade/MainCode_Upgrade.h"

namespace game {

void ScreenScenes::Register() {
    using SCENE = TheUiManager::SCENE;
    // Has to run before one of these screens is requested: LoadScene refuses a name that is not
    // registered.
    engine::SceneManager::Register(std::string(SceneName(SCENE::Menu)), MainCode_Menu::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::LevelSelection)),
                                   MainCode_LevelSelection::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::Weapon)),
                                   MainCode_Weapon::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::Upgrade)),
                                   MainCode_Upgrade::BuildScene);
}

}  // namespace game

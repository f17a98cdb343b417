/*
 * Gives the scene manager a builder for each of four screens, stored under the scene's name; when
 * the manager runs one, it calls that screen's static BuildScene with the services passed to
 * Register.
 */
#include "game/screens/ScreenScenes.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/levelselection/LevelMapScreen.h"
#include "game/screens/menu/MenuScreen.h"
#include "game/screens/upgrade/UpgradeScreen.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

using SCENE = SceneChanger::SCENE;

void Add(SCENE scene, GameServices& services, void (*build)(GameServices&)) {
    engine::SceneManager::Register(std::string(SceneName(scene)),
                                   [run = engine::Ref<GameServices>(&services), build] {
                                       // The builder outlives this call, so it keeps a Ref and
                                       // checks it again at each run, throwing if the services
                                       // have gone.
                                       if (!run) throw MissingService("game's services");
                                       build(*run);
                                   });
}

}  // namespace

void ScreenScenes::Register(GameServices& services) {
    Add(SCENE::Menu, services, &MenuScreen::BuildScene);
    Add(SCENE::LevelSelection, services, &LevelMapScreen::BuildScene);
    Add(SCENE::Weapon, services, &ArmoryScreen::BuildScene);
    Add(SCENE::Upgrade, services, &UpgradeScreen::BuildScene);
}

}  // namespace game

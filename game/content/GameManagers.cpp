#include "game/content/GameManagers.h"

#include "engine/core/World.h"
#include "game/catalogue/TheSpriteManager.h"
#include "game/catalogue/TheUpgradeManager.h"
#include "game/catalogue/TheWeaponManager.h"
#include "game/content/DesignerData.h"
#include "game/progress/TheDataManager.h"

namespace game {

engine::GameObject& GameManagers::Create(const DesignerData& data) {
    engine::GameObject& object = engine::CreateGameObject(kObjectName);
    engine::DontDestroyOnLoad(&object);
    object.AddComponent<TheDataManager>(data.manager);
    object.AddComponent<TheWeaponManager>(data.guns, data.defenses, data.supports);
    object.AddComponent<TheUpgradeManager>(data.upgrades);
    object.AddComponent<TheSpriteManager>(data.gearSprites, data.supportSprites);
    return object;
}

}  // namespace game

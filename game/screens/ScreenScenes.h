#pragma once
// Registers the scenes of the screens: the menu, the level map, the armory and the upgrade
// screen (Menu -> LevelSelection -> Weapon -> Gameplay, and
// LevelSelection -> Upgrade -> LevelSelection), each built with the run's services. The battle
// registers its own scene.

namespace game {

class GameServices;

class ScreenScenes {
public:
    static void Register(GameServices& services);
};

}  // namespace game

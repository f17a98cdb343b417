#pragma once
// Registers the scenes of the screens: the menu, the armory, and the level map and the upgrade
// screen as ways through the flow (Menu -> LevelSelection -> Weapon -> Gameplay, and
// LevelSelection -> Upgrade -> LevelSelection). The battle registers its own scene.

namespace game {

class ScreenScenes {
public:
    static void Register();
};

}  // namespace game

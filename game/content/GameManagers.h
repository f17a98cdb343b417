#pragma once
// The object that carries the managers living for the whole run: the player-data manager,
// the gun/defence/support catalogue, the upgrade catalogue, the sprite catalogue, the
// scenario runner's links to the state of the game, the screens' parts that live for the
// whole run (the popups with their canvas, the scene changer, the keys, the link opener, the
// reward route), and (on child objects with an audio source each) the sound and the music
// players. It is made once at start-up, before any scene, and kept across scene loads, so
// every scene (the menu, a battle started with --scene, a test scene) finds them: the screens
// through the services it hands them, the rest still through their Instance. The player-data
// manager's first run, at the first frame, reads or writes the save file and binds the
// catalogues. Managers of later parts join the same object.
//
// The ad manager, the in-app store and the bridge to the host application talk to the
// platform's kits: those given in `kits`, and the desktop's test services (answering as
// `choice` says) for the rest.

#include "engine/core/GameObject.h"
#include "game/monetization/PlatformKits.h"
#include "game/monetization/standins/StandInChoice.h"

namespace game {

class DesignerData;
class GameServices;

class GameManagers {
public:
    static constexpr const char* kObjectName = "GameManagers";

    // The managers, each on the one object (or a child of it), and the services that hand them
    // to the scenes' parts; the object is theirs (services.gameObject()).
    static GameServices& Create(const DesignerData& data, const StandInChoice& choice = {},
                                PlatformKits kits = {});
};

}  // namespace game

#pragma once
// The object that carries the managers living for the whole run: the game's catalogue of
// rewards, packs and game information, the gun/defence/support catalogue, the upgrade
// catalogue, the sprite catalogue, the player's progress with its tutorial start, its gate and
// its reset, the screens' parts that live for the whole run (the popups with their canvas, the
// scene changer, the keys, the link opener, the reward route), and on child objects the sound
// and the music players (an audio source each) and the bridge to the host application
// ("AndroidObj", the name the host sends to). It is made once at start-up, before any scene, and
// kept across scene loads; the services it returns hand the managers to every scene's parts. The
// progress's first run, at the first frame, reads or writes the save file and binds the catalogues.
//
// One world has one set: a second Create in it is a mistake in how the game is put together
// (two records of one player, each saving over the other) and throws.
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

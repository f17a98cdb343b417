#pragma once
// The shotguns: a wide pellet that lands as a shotgun blast, whichever of the two fired it.
// The gun does not announce its last round when it fires it: the next pull finds it empty.

#include "game/battle/player/GunHand.h"

namespace game {

class Shotgun : public GunHand {
public:
    using GunHand::GunHand;

    void Fire() override;
};

}  // namespace game

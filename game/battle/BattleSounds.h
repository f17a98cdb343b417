#pragma once
// The sounds the battle asks of the sound and music players, in one place: a named clip, the
// random growl, blow and death of a zombie, a new battle track. Nothing is played when the game
// runs without its players (a tool).

#include "engine/core/Component.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleSounds {
public:
    using SOUND = vocab::SoundPlayer::SOUND;

    BattleSounds() = delete;

    static void PlaySound(SOUND _sound);
    // The shot of a gun kind.
    static void PlayGunSound(Kinds::WEAPON _weapon);
    // A zombie is released: one of the five growls.
    static void ZombieGruzz();
    // A zombie strikes the line: one of the five blows.
    static void ZombieAttack();
    // A zombie dies or bursts: one of the three deaths.
    static void ZombieExplosion();
    // A new battle track: the music stops and starts again on a random track.
    static void RestartMusic();
    // The rest of this battle is its hardest part: the harder tracks play while it lasts.
    static void RaiseTension(engine::Component& _battle);
};

}  // namespace game

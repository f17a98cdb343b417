#pragma once
// The sounds the battle asks for, in one place: a named clip, and the random growl, blow and
// death of a zombie. Nothing is played when the game runs without its sound player (a tool, a
// test that records sounds another way).

#include "game/foundation/ClassEnums.h"

namespace game {

class BattleSounds {
public:
    using SOUND = vocab::TheSoundManager::SOUND;

    BattleSounds() = delete;

    static void PlaySound(SOUND _sound);
    // A zombie is released: one of the five growls.
    static void ZombieGruzz();
    // A zombie strikes the line: one of the five blows.
    static void ZombieAttack();
    // A zombie dies or bursts: one of the three deaths.
    static void ZombieExplosion();
    // A new battle track: the music stops and starts again on a random track.
    static void RestartMusic();
};

}  // namespace game

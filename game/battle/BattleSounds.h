#pragma once
// The sounds the battle asks of the run's sound and music players, in one place: a named clip,
// the random growl, blow and death of a zombie, a new battle track, the harder tracks of its
// last wave. Every part of the battle plays through its context's (BattleContext::sounds()).

#include "engine/core/Component.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;

class BattleSounds {
public:
    using SOUND = vocab::SoundPlayer::SOUND;

    explicit BattleSounds(const BattleContext& battle) : battle_(battle) {}

    void Play(SOUND sound);
    // The shot of a gun kind.
    void PlayGun(Kinds::WEAPON gun);
    // A zombie is released: one of the five growls.
    void ZombieGrowl();
    // A zombie strikes the line: one of the five blows.
    void ZombieBlow();
    // A zombie dies or bursts: one of the three deaths.
    void ZombieBurst();
    // A new battle track: the music stops and starts again on a random track.
    void RestartMusic();
    // The rest of this battle is its hardest part: the harder tracks play while `battle` lives.
    void RaiseTension(engine::Component& battle);

private:
    const BattleContext& battle_;
};

}  // namespace game

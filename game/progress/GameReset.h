#pragma once
// A game reset forgets everything: the settings (the sound and music switches with them), the
// save file and the tutorial, and a new player starts, guided by the tutorial again. Where the
// game goes next (the menu) is the caller's to say.

#include "engine/core/Component.h"

namespace game {

class PlayerProgress;
class TutorialStarter;

class GameReset : public engine::Component {
public:
    GameReset(PlayerProgress& progress, TutorialStarter& tutorial);

    void Reset();

private:
    PlayerProgress& progress_;
    TutorialStarter& tutorial_;
};

}  // namespace game

/*
 * Stops the tutorial before the settings and progress are wiped, and launches it again afterwards,
 * so that it starts on cleared state.
 */
#include "game/progress/GameReset.h"

#include "engine/platform/Settings.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/TutorialStarter.h"

namespace game {

GameReset::GameReset(PlayerProgress& progress, TutorialStarter& tutorial)
    : progress_(progress), tutorial_(tutorial) {}

void GameReset::Reset() {
    tutorial_.Stop();
    engine::Settings::DeleteAll();
    progress_.StartOver();
    tutorial_.Launch();
}

}  // namespace game

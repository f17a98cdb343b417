/*
 * Writes the chosen level, stored zero-based, and difficulty into the player's record; an unset
 * choice changes nothing.
 */
#include "game/content/BattleChoice.h"

#include "game/progress/PlayerProgress.h"

namespace game {

void ApplyBattleChoice::Start() {
    PlayerData& player = progress_.Record();
    if (choice_.level) player.iCurrentLevel = *choice_.level - 1;
    if (choice_.difficulty) player.CURRENT_DIFFICULTY = *choice_.difficulty;
}

}  // namespace game

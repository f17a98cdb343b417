/*
 * Asks the tutorial through two optional hooks in the player data's LINKS; with no data or no
 * hook, Allows answers true and Pending false.
 */
#include "game/screens/TutorialGate.h"

#include "game/progress/PlayerProgress.h"

namespace game {

bool TutorialGate::Allows() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    return !data || !data->LINKS.tutorialAllowsPress || data->LINKS.tutorialAllowsPress();
}

bool TutorialGate::Pending(TUTORIAL tutorial) {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    return data && data->LINKS.tutorialCompleted && !data->LINKS.tutorialCompleted(tutorial);
}

}  // namespace game

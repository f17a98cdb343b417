/*
 * Answers through two optional hooks on the data manager; without a manager or a hook, presses are
 * allowed and nothing is pending.
 */
#include "game/screens/TutorialGate.h"

#include "game/progress/TheDataManager.h"

namespace game {

bool TutorialGate::Allows() {
    TheDataManager* data = TheDataManager::Instance.Get();
    return !data || !data->LINKS.tutorialAllowsPress || data->LINKS.tutorialAllowsPress();
}

bool TutorialGate::Pending(TUTORIAL tutorial) {
    TheDataManager* data = TheDataManager::Instance.Get();
    return data && data->LINKS.tutorialCompleted && !data->LINKS.tutorialCompleted(tutorial);
}

}  // namespace game

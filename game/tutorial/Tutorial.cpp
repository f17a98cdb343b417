/*
 * Steps a tutorial sequence forward and opens or closes it as a whole, leaving delayed showing and
 * the current step to the manager.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/platform/Log.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

void Tutorial::NextStep() {
    engine::Log::Info("NEXT");
    TutorialManager* owner = manager;
    if (owner) owner->TellHost();
    ++stepIndex;
    // With three steps, calls from -1 give 0, 1 and 2, and the fourth reaches 3 and completes the
    // sequence. Clearing the current step lets AllowsPress accept presses anywhere again.
    if (stepIndex == static_cast<int>(steps.size())) {
        completed = true;
        if (owner) owner->ClearCurrentStep();
        if (engine::GameObject* shown = group.Get()) shown->SetActive(false);
        return;
    }
    // A sequence begun again after its end has no step at its position: all stay hidden.
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        TutorialStep* step = steps[static_cast<std::size_t>(i)].Get();
        if (!step) continue;
        if (i == stepIndex) {
            if (owner) owner->SetActive(&step->gameObject(), true, step->delay());
        } else {
            step->gameObject().SetActive(false);
        }
    }
}

void Tutorial::SetCompleted(bool done) {
    completed = done;
    if (engine::GameObject* shown = group.Get()) shown->SetActive(!done);
}

}  // namespace game

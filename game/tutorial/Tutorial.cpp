#include "game/tutorial/Tutorial.h"

#include "engine/platform/Log.h"
#include "game/progress/PlayerProgress.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

void Tutorial::NextStep() {
    engine::Log::Info("NEXT");
    if (PlayerProgress* data = PlayerProgress::Instance.Get(); data && data->LINKS.callHost) {
        data->LINKS.callHost("chaping");
    }
    ++iCurrentStepIndex;
    engine::GameObject* root = system.Get();
    TutorialManager* owner = root ? root->GetComponent<TutorialManager>() : nullptr;
    if (iCurrentStepIndex == static_cast<int>(LIST_STEP.size())) {
        bCompleted = true;
        if (owner) owner->CURRENT_STEP_TUTORIAL.Reset();
        if (engine::GameObject* group = objGroup.Get()) group->SetActive(false);
        return;
    }
    // A sequence begun again after its end has no step at its position: all stay hidden.
    for (int i = 0; i < static_cast<int>(LIST_STEP.size()); ++i) {
        TutorialStep* step = LIST_STEP[static_cast<std::size_t>(i)].Get();
        if (!step) continue;
        if (i == iCurrentStepIndex) {
            if (owner) owner->SetActive(&step->gameObject(), true, step->fTimeDelay);
        } else {
            step->gameObject().SetActive(false);
        }
    }
}

void Tutorial::SetCompleted(bool c) {
    bCompleted = c;
    if (engine::GameObject* group = objGroup.Get()) group->SetActive(!c);
}

}  // namespace game

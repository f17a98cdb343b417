#pragma once
// One guided sequence of the tutorial (the check-in, the level map, the armory, the battle,
// the first gun won): its steps in the order they are shown and how far it has come. A plain
// record inside the tutorial manager; the manager shows and hides its steps.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class TutorialManager;
class TutorialStep;

class Tutorial {
public:
    using TUTORIAL = vocab::TutorialManager::TUTORIAL;

    // Moves on by one step: the next step shows after its delay, every other one hides; past
    // the last step the sequence is completed and its group hidden.
    void NextStep();
    // Completed hides the whole sequence; not completed shows its group again.
    void SetCompleted(bool done);

    TUTORIAL kind = TUTORIAL::none;
    engine::Ref<engine::GameObject> group;
    bool completed = false;
    std::vector<engine::Ref<TutorialStep>> steps;
    int stepIndex = -1;  // the step shown or on its way; -1 before the first
    // The manager that shows the steps, which holds this record (set when it wakes).
    TutorialManager* manager = nullptr;
};

}  // namespace game

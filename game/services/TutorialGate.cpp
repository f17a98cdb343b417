/*
 * Asks the tutor only while its component lives; with none, presses pass and nothing is pending.
 */
#include "game/services/TutorialGate.h"

namespace game {

bool TutorialGate::Allows() const {
    Tutor* tutor = Running();
    return !tutor || tutor->AllowsPress();
}

bool TutorialGate::Pending(TUTORIAL tutorial) const {
    Tutor* tutor = Running();
    return tutor && !tutor->Completed(tutorial);
}

void TutorialGate::Leave(const Tutor& tutor) {
    if (answers_ != &tutor) return;
    running_.Reset();
    answers_ = nullptr;
}

TutorialGate::Tutor* TutorialGate::Running() const {
    // answers_ is a raw pointer that does not notice the tutor's destruction; running_ does, so it
    // is tested first.
    return running_ ? answers_ : nullptr;
}

}  // namespace game

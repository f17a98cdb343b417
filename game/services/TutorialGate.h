#pragma once
// What the screens and the battle ask of the tutorial before they act. While a new player's
// tutorial shows a step, only a press on the step's target may act; while it has not finished
// a sequence, the screens keep the parts of themselves that sequence must not be distracted
// from locked. With no tutorial running every press acts and nothing is locked.
//
// The gate lives for the run; the tutorial answers it while it runs and leaves when it goes.
//
//   if (!services_.tutorialGate().Allows()) return;

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class TutorialGate final : public engine::Component {
public:
    using TUTORIAL = vocab::TutorialManager::TUTORIAL;

    // The running tutorial's answers.
    class Tutor {
    public:
        virtual ~Tutor() = default;
        // Whether a press may act now (no step shows, or the press is on the step's target).
        [[nodiscard]] virtual bool AllowsPress() = 0;
        // Whether the sequence `tutorial` is done (or the tutorial has no such sequence).
        [[nodiscard]] virtual bool Completed(TUTORIAL tutorial) = 0;
    };

    // Whether a press on a guarded button may act now.
    [[nodiscard]] bool Allows() const;
    // Whether a tutorial runs and has not yet completed `tutorial`.
    [[nodiscard]] bool Pending(TUTORIAL tutorial) const;

    // `tutor` answers from now on, until it leaves or is destroyed.
    template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, Tutor>
    void Answer(T& tutor) {
        running_ = &tutor;
        answers_ = &tutor;
    }
    // `tutor` no longer answers (another one that answers since keeps its place).
    void Leave(const Tutor& tutor);

private:
    [[nodiscard]] Tutor* Running() const;

private:
    engine::Ref<engine::Component> running_;
    Tutor* answers_ = nullptr;
};

}  // namespace game

#pragma once
// A tutorial that answers the tutorial's gate as a test says, without a tutorial system:
// whether a press may act and whether its sequences are done. It stays across scene loads
// and answers until it is destroyed.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/TutorialGate.h"

namespace testing_support {

class StandInTutor final : public engine::Component, public game::TutorialGate::Tutor {
public:
    // A stand-in answering `gate` from now on.
    static StandInTutor& Answer(game::TutorialGate& gate) {
        engine::GameObject& object = engine::CreateGameObject("StandInTutor");
        engine::DontDestroyOnLoad(&object);
        auto& tutor = object.AddComponent<StandInTutor>();
        gate.Answer(tutor);
        return tutor;
    }

    [[nodiscard]] bool AllowsPress() override { return allows; }
    [[nodiscard]] bool Completed(game::TutorialGate::TUTORIAL /*tutorial*/) override {
        return completed;
    }

public:
    bool allows = true;
    bool completed = true;
};

}  // namespace testing_support

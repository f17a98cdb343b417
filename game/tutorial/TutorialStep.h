#pragma once
// One step of a tutorial sequence: a hint with a touch target, on an object of its own that
// the manager shows when the step's turn comes (after its delay) and hides when the step is
// over. A step that is shown is the one the manager waits on.
//
// The target is any collider tagged "isTutorial" (the step's own sits over the button it asks
// for); whether the finger is on one is asked of the physics at the finger's point.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class TutorialStep final : public engine::Component {
public:
    using TUTORIAL = vocab::TutorialManager::TUTORIAL;

    static constexpr const char* kTargetTag = "isTutorial";

    // The last hit tested: the collider found at the finger's point (none when it found
    // nothing) and that point in world units.
    struct Ray {
        engine::Ref<engine::Collider2D> collider;
        engine::Vec2 point{};
    };

    // Shown: this step is the one the manager waits on.
    void OnEnable() override;

    // Whether the finger is on a tutorial target (any step's, not only this one's).
    [[nodiscard]] bool IsRightInputPos();

    TUTORIAL eTutorial = TUTORIAL::none;
    float fTimeDelay = 0.0f;
    Ray _ray;
};

}  // namespace game

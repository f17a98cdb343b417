#pragma once
// One step of a tutorial sequence: a hint with a touch target, on an object of its own that
// the manager shows when the step's turn comes (after its delay) and hides when the step is
// over. A step that is shown is the one the manager waits on.
//
// The target is any collider tagged "isTutorial" (the step's own sits over the button it asks
// for); whether a press is on one is asked of the physics at the press's point.
//
// A step that holds the battle (a battle hint that asks for a button) says so on the hub
// while it shows: the battle's time stands still until the player's press ends the step.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class TutorialManager;

class TutorialStep final : public engine::Component {
public:
    using TUTORIAL = vocab::TutorialManager::TUTORIAL;

    static constexpr const char* kTargetTag = "isTutorial";

    // `delay`: seconds of game time between the step's turn and its showing.
    TutorialStep(TutorialManager& manager, TUTORIAL kind, float delay, bool holdsBattle = false)
        : manager_(manager), kind_(kind), delay_(delay), holdsBattle_(holdsBattle) {}

    // Shown: this step is the one the manager waits on.
    void OnEnable() override;
    void OnDisable() override;

    // Whether a press at `screen` (pixels) is on a tutorial target (any step's, not only this
    // one's).
    [[nodiscard]] bool IsOnTarget(engine::Vec2 screen) const;
    [[nodiscard]] TUTORIAL kind() const { return kind_; }
    [[nodiscard]] float delay() const { return delay_; }
    [[nodiscard]] bool holdsBattle() const { return holdsBattle_; }

private:
    TutorialManager& manager_;
    TUTORIAL kind_;
    float delay_;
    bool holdsBattle_;
};

}  // namespace game

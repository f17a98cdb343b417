#include "game/tutorial/TutorialStep.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/EventHub.h"
#include "game/screens/ui/WorldPoint.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void TutorialStep::OnEnable() {
    manager_.SetCurrentStep(*this);
    if (holdsBattle_) EventHub::PostTutorialHold(true);
}

void TutorialStep::OnDisable() {
    if (holdsBattle_) EventHub::PostTutorialHold(false);
}

bool TutorialStep::IsOnTarget(engine::Vec2 screen) const {
    const engine::Vec2 point = WorldPoint::ToWorld(screen);
    engine::Collider2D* hit = engine::Physics2D::Raycast(point).collider;
    if (hit && hit->gameObject().CompareTag(kTargetTag)) return true;
    // The battlefield has colliders of its own under the finger (the line's area, the start
    // target): a target beneath one of them is still the place the player was asked to touch.
    for (engine::Collider2D* under : engine::Physics2D::OverlapPointAll(point)) {
        if (under->gameObject().CompareTag(kTargetTag)) return true;
    }
    return false;
}

}  // namespace game

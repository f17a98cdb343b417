#include "game/battle/defense/ThrownSupport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/Bezier.h"
#include "game/foundation/EventHub.h"

namespace game {

void ThrownSupport::Throw(engine::Vec2 from, engine::Vec2 to) {
    from_ = from;
    to_ = to;
    progress_ = 0.0f;
    flying_ = true;
}

void ThrownSupport::Update() {
    if (!flying_) return;
    const float dt = engine::Time::deltaTime();
    // Nothing spins while the battle stands still.
    if (dt > 0.0f) spin_ -= kSpinPerFrame;
    // The arc ends at the finger: a long frame must not carry the item on past it.
    progress_ = std::min(progress_ + dt * speed_, 1.0f);
    engine::Vec2 at = Bezier::Point(from_, to_, height, progress_);
    transform().SetPosition({at.x, at.y, transform().position().z});
    transform().SetRotation(spin_);
    if (progress_ < 1.0f) return;
    flying_ = false;
    EventHub::PostSupportCompleted(kind_, at);
    gameObject().SetActive(false);
}

}  // namespace game

#include "game/screens/ui/SwipePages.h"

#include <cstdint>

#include "engine/time/Time.h"

namespace game::ui {

void SwipePages::OnDrag(const engine::PointerEvent& event) {
    // A drag is told every frame it lasts; a gap means a new drag (the last one was cut off
    // without its end).
    const std::int64_t frame = engine::Time::frameCount();
    if (frame - lastDragFrame_ > 1) travelled_ = 0.0f;
    lastDragFrame_ = frame;
    travelled_ += event.delta.x;
}

void SwipePages::OnDragEnd() {
    const float travelled = travelled_;
    travelled_ = 0.0f;
    lastDragFrame_ = -2;
    if (!turn_) return;
    if (travelled <= -kSwipeDistance) turn_(+1);
    if (travelled >= kSwipeDistance) turn_(-1);
}

void SwipePages::OnScroll(engine::Vec2 wheel) {
    if (!turn_) return;
    const float notch = wheel.y != 0.0f ? -wheel.y : wheel.x;
    if (notch > 0.0f) turn_(+1);
    if (notch < 0.0f) turn_(-1);
}

}  // namespace game::ui

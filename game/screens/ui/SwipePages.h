#pragma once
// Turns pages with the finger and the mouse wheel: a drag sideways across the area turns one
// page (the finger moving left shows the next page, as a book's page is pushed away), and
// each notch of the wheel turns one (down or right: the next page). A press on a button in
// the area that turns into a drag turns the page instead of pressing the button.

#include <cstdint>
#include <functional>

#include "engine/ui/PointerTarget.h"

namespace game::ui {

class SwipePages final : public engine::PointerTarget {
public:
    // How far the finger must travel sideways, in reference pixels, to turn a page.
    static constexpr float kSwipeDistance = 120.0f;

    // `turn(+1)` shows the next page, `turn(-1)` the previous one.
    explicit SwipePages(std::function<void(int step)> turn) : turn_(std::move(turn)) {}

    [[nodiscard]] bool Drags() const override { return true; }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnDragEnd() override;
    [[nodiscard]] bool Scrolls() const override { return true; }
    void OnScroll(engine::Vec2 wheel) override;

private:
    std::function<void(int)> turn_;
    float travelled_ = 0.0f;
    std::int64_t lastDragFrame_ = -2;
};

}  // namespace game::ui

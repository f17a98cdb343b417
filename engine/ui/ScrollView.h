#pragma once
// A window onto a larger content: the element on the scroll view's object is the visible
// area, and everything under it is clipped to it. The content is a child object with its
// own element (its size is the content's size); dragging or the mouse wheel moves it, on
// the axes that are switched on, and never further than its edges. A press on a button in
// the list that turns into a drag scrolls instead of clicking.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class UiElement;

class ScrollView final : public PointerTarget {
public:
    // `content` must be a child of the scroll view's object.
    void SetContent(GameObject* content);
    [[nodiscard]] GameObject* content() const { return content_.Get(); }
    [[nodiscard]] bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    [[nodiscard]] bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    // Reference pixels moved by one notch of the wheel.
    [[nodiscard]] float wheelStep() const { return wheelStep_; }
    void SetWheelStep(float step) { wheelStep_ = step; }
    // Each axis 0..1: x = 0 shows the left edge, y = 1 shows the top.
    [[nodiscard]] Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Moves the content by `delta` reference pixels (y up), within its edges.
    void Scroll(Vec2 delta);

    void OnEnable() override;
    [[nodiscard]] bool Drags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    [[nodiscard]] bool Scrolls() const override { return true; }
    void OnScroll(Vec2 wheel) override;

private:
    // The content's local position may go from lo to hi: y from showing its top (lo) to
    // showing its bottom (hi), x from showing its right end (lo) to its left end (hi).
    struct Range {
        float lo;
        float hi;
    };
    struct Limits {
        Range x;
        Range y;
    };

    [[nodiscard]] bool Measure(Limits& limits) const;
    void KeepInside();

    Ref<GameObject> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float wheelStep_ = 80.0f;
};

}  // namespace engine

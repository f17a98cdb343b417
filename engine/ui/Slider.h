#pragma once
// A slider over the element on its object: the value runs from minValue at the left edge to
// maxValue at the right. Pressing or dragging on it moves the value to the finger. A fill
// image shows the value as its fill amount and a handle (a child object) rides along the
// rectangle.
// Turned off (not interactable) it is a progress bar that only code moves.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Slider final : public PointerTarget {
public:
    [[nodiscard]] float value() const { return value_; }
    // Kept within the range (and whole when wholeNumbers is on); tells the listeners when it
    // changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float minValue() const { return min_; }
    [[nodiscard]] float maxValue() const { return max_; }
    void SetRange(float minValue, float maxValue);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    // 0 at minValue, 1 at maxValue.
    [[nodiscard]] float normalizedValue() const;
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void SetFill(Image* fill);
    void SetHandle(GameObject* handle);

    [[nodiscard]] bool AcceptsPointer() const override;
    void OnEnable() override;
    [[nodiscard]] bool KeepsPress() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event, bool over) override;

public:
    Signal<float> onValueChanged;

private:
    [[nodiscard]] float Constrain(float v) const;
    void MoveTo(Vec2 screen);
    void ShowValue();

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<Image> fill_;
    Ref<GameObject> handle_;
};

}  // namespace engine

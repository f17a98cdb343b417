/*
 * Turns a pointer position or a number from code into a value and shows it. A pointer place
 * becomes a share of the rectangle's width, then a value that goes through SetValue, which
 * constrains and stores it, moves the fill and handle, and finally tells the listeners.
 * SetValueWithoutNotify takes the same path without the last step.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::Constrain(float v) const {
    if (!std::isfinite(v)) v = min_;
    // The ends may be given reversed: for 10 to 0 the clamp still runs from 0 to 10.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    float v = Constrain(value);
    // A listener that writes the same value back stops here instead of setting off another round.
    if (v == value_) return;
    value_ = v;
    ShowValue();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    ShowValue();
}

void Slider::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    SetValue(value_);
    // An unchanged value makes SetValue return early, yet its share may differ: 5 is half of 0..10
    // but a quarter of 0..20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0f : Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetFill(Image* fill) {
    fill_ = fill;
    if (fill) {
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(FillMethod::Horizontal);
        fill->SetFillOrigin(FillOrigin::Left);
    }
    ShowValue();
}

void Slider::SetHandle(GameObject* handle) {
    handle_ = handle;
    ShowValue();
}

bool Slider::AcceptsPointer() const {
    return interactable_ && MayRun();
}

void Slider::OnEnable() {
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    MoveTo(event.screen);
}

void Slider::OnPointerHeld(const PointerEvent& event, bool) {
    MoveTo(event.screen);
}

void Slider::MoveTo(Vec2 screen) {
    auto* area = gameObject().GetComponent<UiElement>();
    if (!area) return;
    Rect r = area->localRect();
    if (r.w <= 0.0f) return;
    // With r.x = -100 and a width of 200, a local x of 50 gives 0.75, which is 7.5 in a range of
    // 0..10.
    float t = Clamp01((area->ScreenToLocal(screen).x - r.x) / r.w);
    SetValue(min_ + t * (max_ - min_));
}

void Slider::ShowValue() {
    float t = normalizedValue();
    if (Image* fill = fill_.Get()) fill->SetFillAmount(t);
    GameObject* handle = handle_.Get();
    auto* area = gameObject().GetComponent<UiElement>();
    if (handle && area) {
        Rect r = area->localRect();
        Vec3 p = handle->transform().localPosition();
        handle->transform().SetLocalPosition({r.x + t * r.w, p.y, p.z});
    }
}

}  // namespace engine

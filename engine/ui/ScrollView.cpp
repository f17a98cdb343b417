#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiElement.h"

namespace engine {

void ScrollView::SetContent(GameObject* content) {
    content_ = content;
    KeepInside();
}

// The content positions at which its edges meet the visible area's edges. When the content
// is smaller than the area, both ends are the position that lines its top-left up.
bool ScrollView::Measure(Limits& limits) const {
    GameObject* content = content_.Get();
    auto* view = gameObject().GetComponent<UiElement>();
    auto* inner = content ? content->GetComponent<UiElement>() : nullptr;
    if (!view || !inner) return false;
    Rect v = view->localRect(), c = inner->localRect();
    float top = v.y + v.h - (c.y + c.h);
    limits.y = {top, std::max(top, v.y - c.y)};
    float left = v.x - c.x;
    limits.x = {std::min(left, v.x + v.w - (c.x + c.w)), left};
    return true;
}

Vec2 ScrollView::normalizedPosition() const {
    Limits l{};
    GameObject* content = content_.Get();
    if (!content || !Measure(l)) return {0.0f, 1.0f};
    Vec3 p = content->transform().localPosition();
    float nx = l.x.hi > l.x.lo ? (l.x.hi - p.x) / (l.x.hi - l.x.lo) : 0.0f;
    float ny = l.y.hi > l.y.lo ? 1.0f - (p.y - l.y.lo) / (l.y.hi - l.y.lo) : 1.0f;
    return {Clamp01(nx), Clamp01(ny)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Limits l{};
    GameObject* content = content_.Get();
    if (!content || !Measure(l)) return;
    Vec3 p = content->transform().localPosition();
    if (horizontal_) p.x = Lerp(l.x.hi, l.x.lo, Clamp01(position.x));
    if (vertical_) p.y = Lerp(l.y.hi, l.y.lo, Clamp01(position.y));
    content->transform().SetLocalPosition(p);
}

void ScrollView::Scroll(Vec2 delta) {
    GameObject* content = content_.Get();
    if (!content) return;
    Vec3 p = content->transform().localPosition();
    if (horizontal_) p.x += delta.x;
    if (vertical_) p.y += delta.y;
    content->transform().SetLocalPosition(p);
    KeepInside();
}

void ScrollView::KeepInside() {
    Limits l{};
    GameObject* content = content_.Get();
    if (!content || !Measure(l)) return;
    Vec3 p = content->transform().localPosition();
    if (horizontal_) p.x = Clamp(p.x, l.x.lo, l.x.hi);
    if (vertical_) p.y = Clamp(p.y, l.y.lo, l.y.hi);
    content->transform().SetLocalPosition(p);
}

void ScrollView::OnEnable() {
    KeepInside();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Scroll(event.delta);
}

void ScrollView::OnScroll(Vec2 wheel) {
    // A list that scrolls only sideways takes the ordinary wheel sideways.
    Vec2 step = wheel * wheelStep_;
    if (horizontal_ && !vertical_ && step.x == 0.0f) step.x = step.y;
    // Scrolling up brings the top into view: the content goes down.
    Scroll({-step.x, -step.y});
}

}  // namespace engine

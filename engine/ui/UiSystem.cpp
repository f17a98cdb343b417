/*
 * Carries one finger through press, drag and release, and walks the canvases both to draw them and
 * to find what lies under a point. BeginFrame hands the finger to BeginPress, ContinuePress and
 * EndPress, which share pressed_, dragger_ and dragging_; once dragging_ is set, the dragger
 * receives the gesture instead of the pressed target. Draw visits a node before its children,
 * while Hit visits the children in reverse before the node, so what was drawn later is found
 * first. The two walks must keep matching in clipping and in skipping nested canvases.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// A widget's listener that throws is reported with the object's name; the frame goes on.
template <class Fn>
void Guarded(Component* target, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(target ? target->gameObject().name() : "", ": ", what, " failed: ", e.what());
    } catch (...) {
        Log::Error(target ? target->gameObject().name() : "", ": ", what, " failed");
    }
}

// Returns the first match whether or not it is enabled, so callers test that themselves. A
// disabled Canvas therefore still ends the climb in Above and is still skipped as a child by Hit
// and Draw.
template <class T>
T* ComponentOn(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

// Looks for a component from `start` up to (and with) the canvas it is under.
template <class T, class Pred>
T* Above(UiElement* start, Pred&& pred) {
    if (!start) return nullptr;
    for (Transform* t = &start->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && pred(*found)) return found;
        }
        if (ComponentOn<Canvas>(t->gameObject())) break;
    }
    return nullptr;
}

// Can only narrow the clip, so a scroll view inside another never shows more than the outer one.
// The new area is the upright bounding box of the view's corners, which for a rotated view is
// larger than the view itself.
Rect ClipOf(const GameObject& node, const Affine2& toScreen, const Rect& clip) {
    auto* view = ComponentOn<ScrollView>(node);
    if (!view || !view->enabled()) return clip;
    auto* area = ComponentOn<UiElement>(node);
    if (!area) return clip;
    SpriteBatch::Corners c = SpriteBatch::CornersOf(area->localRect(), toScreen);
    return clip.Intersection(Rect::Bounds(c.data(), 4));
}

}  // namespace

UiSystem* UiSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<UiSystem>() : nullptr;
}

void UiSystem::OrderCanvases() {
    ordered_.assign(canvases_.members().begin(), canvases_.members().end());
    // The serial settles equal sorting orders; std::sort is not stable, so without it tied
    // canvases could change places between calls.
    std::sort(ordered_.begin(), ordered_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->serial() < b->serial();
    });
}

const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() {
    OrderCanvases();
    return ordered_;
}

double UiSystem::Now() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->clock().unscaledTime() : 0.0;
}

void UiSystem::RefusePressesFor(float realSeconds) {
    // A shorter refusal never cuts a longer one: with presses refused until 10.0, a call at 9.5
    // for 0.3 seconds leaves 10.0.
    refuseUntil_ = std::max(refuseUntil_, Now() + realSeconds);
}

bool UiSystem::RefusesPresses() const {
    return Now() < refuseUntil_;
}

UiElement* UiSystem::ElementAt(Vec2 screen) {
    if (canvases_.empty()) return nullptr;
    OrderCanvases();
    Rect area = Screen::gameArea();
    Affine2 reference = Canvas::ReferenceToScreen(area);
    for (auto it = ordered_.rbegin(); it != ordered_.rend(); ++it) {
        Canvas& canvas = **it;
        if (!canvas.isActiveAndEnabled()) continue;
        // The inverse cancels the canvas's own place in the world, because each node is multiplied
        // by its full LocalToWorld later. Moving the canvas object therefore does not move its
        // contents on screen.
        Affine2 toScreen = reference * canvas.transform().LocalToWorld().Inverse();
        if (UiElement* hit = Hit(canvas.gameObject(), toScreen, screen, area)) return hit;
    }
    return nullptr;
}

UiElement* UiSystem::Hit(GameObject& node, const Affine2& canvasToScreen, Vec2 at,
                         const Rect& clip) {
    if (!node.activeInHierarchy()) return nullptr;
    Affine2 toScreen = canvasToScreen * node.transform().LocalToWorld();
    Rect inner = ClipOf(node, toScreen, clip);
    const auto& children = node.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& child = (*it)->gameObject();
        if (ComponentOn<Canvas>(child)) continue;  // drawn, and hit, as a canvas of its own
        if (UiElement* hit = Hit(child, canvasToScreen, at, inner)) return hit;
    }
    // The node's own elements are tested against the outer clip, and only its children against the
    // narrowed one, just as Draw clips them.
    if (!clip.Contains(at)) return nullptr;
    Affine2 toLocal = toScreen.Inverse();
    for (const auto& c : node.components()) {
        auto* element = dynamic_cast<UiElement*>(c.get());
        if (!element || !element->enabled() || !element->raycastTarget()) continue;
        if (element->localRect().Contains(toLocal.Apply(at))) return element;
    }
    return nullptr;
}

PointerTarget* UiSystem::TargetAbove(UiElement* element) {
    return Above<PointerTarget>(element, [](PointerTarget& t) { return t.enabled(); });
}

PointerTarget* UiSystem::DraggerAbove(UiElement* element) {
    return Above<PointerTarget>(element, [](PointerTarget& t) { return t.enabled() && t.Drags(); });
}

// Movement is measured from lastAt_, so callers update that only after building the event. Screen
// y runs opposite to reference y: at scale 2, a move of (20, 10) on screen becomes (10, -5). A
// scale of zero gives no movement instead of a division by zero.
PointerEvent UiSystem::EventAt(Vec2 at) const {
    float scale = Letterbox::Scale(Screen::gameArea());
    Vec2 moved = at - lastAt_;
    return {at, scale > 0.0f ? Vec2{moved.x / scale, -moved.y / scale} : Vec2{}};
}

void UiSystem::BeginFrame() {
    if (!input_) return;
    const FingerState& finger = input_->finger();
    if (finger.pressed) {
        BeginPress(finger.position);
    } else if (finger.held && gesture_) {
        ContinuePress(finger.position);
    }
    // Tested apart from the press above, so a tap that goes down and up within one frame still
    // begins and ends here.
    if (finger.released && gesture_) {
        if (finger.cancelled) {
            Cancel();
        } else {
            EndPress(finger.position);
        }
    }
    if (Vec2 wheel = input_->wheel(); wheel.x != 0.0f || wheel.y != 0.0f) {
        PointerTarget* view =
            Above<PointerTarget>(ElementAt(finger.position),
                                 [](PointerTarget& t) { return t.enabled() && t.Scrolls(); });
        if (view) Guarded(view, "scrolling", [&] { view->OnScroll(wheel); });
    }
    bool over = gesture_;
    if (finger.held || finger.released) {
        // Forgetting the answer makes the first frame after a press look again even if the pointer
        // has not moved, since the press may have opened or closed something under it.
        hoverKnown_ = false;
    } else {
        // Between presses the pointer's place is looked up only when it has moved: the answer
        // is for a pointer at rest too, and nothing presses until the finger goes down.
        if (!hoverKnown_ || !(finger.position == hoverAt_)) {
            hover_ = ElementAt(finger.position) != nullptr;
            hoverAt_ = finger.position;
            hoverKnown_ = true;
        }
        over = hover_;
    }
    input_->SetFingerOverUi(over);
    // Cleared only after the flag is passed on, so game code still sees the release frame as
    // belonging to the interface.
    if (!finger.held) gesture_ = false;
}

void UiSystem::BeginPress(Vec2 at) {
    // Closes a press that never saw its release, so its target hears a cancel before the new press
    // replaces it.
    Cancel();
    if (RefusesPresses()) {
        // Taken, so that the battlefield under it does not fire either, and held to its end.
        gesture_ = true;
        return;
    }
    UiElement* hit = ElementAt(at);
    gesture_ = hit != nullptr;
    if (!hit) return;
    // Set before EventAt is called, so the press event carries no movement.
    pressAt_ = lastAt_ = at;
    PointerTarget* target = TargetAbove(hit);
    // A target that refuses the pointer gets no press, yet gesture_ stays true and a dragger is
    // still sought: a list can be dragged by a button that is turned off.
    if (target && !target->AcceptsPointer()) target = nullptr;
    pressed_ = target;
    // A target that keeps its press, such as a slider, leaves no dragger, so a scroll view around
    // it cannot take the finger away.
    dragger_ = target && target->KeepsPress() ? nullptr : DraggerAbove(hit);
    if (target) Guarded(target, "a press", [&] { target->OnPointerDown(EventAt(at)); });
}

void UiSystem::ContinuePress(Vec2 at) {
    PointerTarget* target = pressed_.Get();
    // A target can stop accepting while it is held. It is cancelled once and forgotten, but the
    // gesture goes on and may still become a drag.
    if (target && !target->AcceptsPointer()) {
        Guarded(target, "a cancelled press", [&] { target->OnPointerCancel(); });
        pressed_.Reset();
        target = nullptr;
    }
    PointerTarget* dragger = dragger_.Get();
    if (!dragging_ && dragger) {
        float scale = Letterbox::Scale(Screen::gameArea());
        // The threshold is in reference pixels and the distance in screen pixels: at scale 2 the
        // finger must travel more than 24.
        if (Vec2::Distance(at, pressAt_) > kDragThreshold * scale) {
            dragging_ = true;
            lastAt_ = pressAt_;  // the content follows the finger from where it went down
            if (target && target != dragger) {
                Guarded(target, "a cancelled press", [&] { target->OnPointerCancel(); });
                pressed_.Reset();
                target = nullptr;
            }
        }
    }
    // Built after the threshold test, which may have moved lastAt_ back to pressAt_; the first
    // drag event then covers the whole distance since the press.
    PointerEvent event = EventAt(at);
    if (dragging_ && dragger) {
        Guarded(dragger, "a drag", [&] { dragger->OnDrag(event); });
    } else if (target) {
        // Targets are compared rather than elements, so a finger over a label inside a button
        // still counts as over the button.
        bool over = TargetAbove(ElementAt(at)) == target;
        Guarded(target, "a press", [&] { target->OnPointerHeld(event, over); });
    }
    lastAt_ = at;
}

void UiSystem::EndPress(Vec2 at) {
    // A drag never ends in a click: a target that is its own dragger gets OnDragEnd and no
    // OnPointerUp.
    if (dragging_) {
        if (PointerTarget* dragger = dragger_.Get()) {
            Guarded(dragger, "a drag", [&] { dragger->OnDragEnd(); });
        }
    } else if (PointerTarget* target = pressed_.Get()) {
        // A release away from the target is still delivered, with `over` false, so the target can
        // leave its pressed state without acting.
        bool over = target->AcceptsPointer() && TargetAbove(ElementAt(at)) == target;
        PointerEvent event = EventAt(at);
        Guarded(target, "a click", [&] { target->OnPointerUp(event, over); });
    }
    pressed_.Reset();
    dragger_.Reset();
    dragging_ = false;
}

// Leaves gesture_ alone: BeginPress sets it afresh, and BeginFrame clears it once the finger is
// up.
void UiSystem::Cancel() {
    if (PointerTarget* target = pressed_.Get()) {
        Guarded(target, "a cancelled press", [&] { target->OnPointerCancel(); });
    }
    pressed_.Reset();
    dragger_.Reset();
    dragging_ = false;
}

void UiSystem::DrawOverlay(DrawContext& context) {
    if (canvases_.empty()) return;
    OrderCanvases();
    Affine2 reference = Canvas::ReferenceToScreen(context.gameArea);
    for (Canvas* canvas : ordered_) {
        if (!canvas->isActiveAndEnabled()) continue;
        Affine2 toScreen = reference * canvas->transform().LocalToWorld().Inverse();
        Draw(canvas->gameObject(), toScreen, context, context.gameArea);
    }
}

void UiSystem::Draw(GameObject& node, const Affine2& canvasToScreen, DrawContext& context,
                    const Rect& clip) {
    if (!node.activeInHierarchy()) return;
    Affine2 toScreen = canvasToScreen * node.transform().LocalToWorld();
    for (const auto& c : node.components()) {
        auto* element = dynamic_cast<UiElement*>(c.get());
        if (element && element->enabled()) element->DrawUi(context, toScreen);
    }
    // Worked out after the node's own elements are drawn, so the clip holds for the children only.
    Rect inner = ClipOf(node, toScreen, clip);
    bool clipped = !(inner == clip);
    if (clipped) context.batch.SetClip(&inner);
    for (Transform* child : node.transform().children()) {
        if (ComponentOn<Canvas>(child->gameObject())) continue;
        Draw(child->gameObject(), canvasToScreen, context, inner);
    }
    if (clipped) {
        // Puts back what was in force before this node: no clip when that was the whole game area
        // and the context does not clip to it, otherwise the outer rectangle, as for a list inside
        // another list.
        bool none = clip == context.gameArea && !context.clipsToArea;
        context.batch.SetClip(none ? nullptr : &clip);
    }
}

}  // namespace engine

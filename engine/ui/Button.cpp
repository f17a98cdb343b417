/*
 * Turns pointer events and key presses into clicks. The pointer callbacks keep two flags, whether
 * a press began here and whether the finger is over the button now, and ShowState derives the tint
 * from them after a change. A finger's click fires on release, while Click and PressWithKey fire
 * without touching the flags.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Forgetting the press means that switching back on before the finger lifts cannot revive it:
    // OnPointerUp then fires nothing.
    if (!interactable_) pressed_ = false;
    ShowState();
}

void Button::SetColors(const Colors& colors) {
    colors_ = colors;
    ShowState();
}

void Button::SetTargetGraphic(UiElement* graphic) {
    // ShowState reaches only the current graphic, so the old one would otherwise keep its last
    // tint.
    if (UiElement* old = targetGraphic()) old->SetStateTint(Color::White());
    target_ = graphic;
    ShowState();
}

UiElement* Button::targetGraphic() const {
    if (UiElement* t = target_.Get()) return t;
    return gameObject().GetComponent<UiElement>();
}

void Button::Click() {
    if (interactable_ && MayRun()) onClick.Invoke();
}

void Button::PressWithKey() {
    InputSystem* input = InputSystem::Current();
    const UiElement* graphic = targetGraphic();
    if (!input || !graphic) {
        Click();
        return;
    }
    // The press is over when the click is, however it ends.
    struct PressAtCentre {
        InputSystem& input;
        ~PressAtCentre() { input.EndKeyPress(); }
    } press{*input};
    input->BeginKeyPress(graphic->screenBounds().center());
    Click();
}

bool Button::AcceptsPointer() const {
    return interactable_ && MayRun();
}

void Button::OnEnable() {
    ShowState();
}

void Button::OnDisable() {
    pressed_ = over_ = false;
    ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = over_ = true;
    ShowState();
}

void Button::OnPointerHeld(const PointerEvent&, bool over) {
    if (over == over_) return;
    over_ = over;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&, bool over) {
    // Worked out before the flags are cleared. The listeners run last, when flags and tint have
    // settled, and no member is used after them.
    bool fire = pressed_ && over && interactable_;
    pressed_ = over_ = false;
    ShowState();
    if (fire) onClick.Invoke();
}

void Button::OnPointerCancel() {
    pressed_ = over_ = false;
    ShowState();
}

void Button::ShowState() {
    UiElement* graphic = targetGraphic();
    if (!graphic) return;
    Color tint = !interactable_ ? colors_.disabled : isPressed() ? colors_.pressed : colors_.normal;
    graphic->SetStateTint(tint);
}

}  // namespace engine

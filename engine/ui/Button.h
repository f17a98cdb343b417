#pragma once
// A button: it fires when the finger goes down on it and comes up on it again. A press that
// leaves and comes back still counts; a press released elsewhere, or on another button,
// fires nothing. While pressed it tints its picture darker; when not interactable it tints
// it grey and ignores presses. Its picture is the element on the same object unless set.
//
//   buPlay->onClick.AddListener(this, &MenuScreen::HandlePlay);
//   buPlay->onClick.AddListener(this, [this] { ButtonClick(buPlay); });
// A listener given its owner is skipped while the owner may not run and dropped once it is
// destroyed (engine/core/Signal.h); a button that is hidden, switched off or being destroyed
// never clicks.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Button final : public PointerTarget {
public:
    struct Colors {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    [[nodiscard]] const Colors& colors() const { return colors_; }
    void SetColors(const Colors& colors);
    // The element it tints (null: the one on its own object).
    void SetTargetGraphic(UiElement* graphic);
    [[nodiscard]] UiElement* targetGraphic() const;
    [[nodiscard]] bool isPressed() const { return pressed_ && over_; }
    // Fires the click as a finger would (tools, tests); only when interactable.
    void Click();
    // A key presses the button: it clicks as a finger at its centre would, and whatever asks
    // where the press was (Input::pressPosition) hears its centre.
    void PressWithKey();

    [[nodiscard]] bool AcceptsPointer() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event, bool over) override;
    void OnPointerUp(const PointerEvent& event, bool over) override;
    void OnPointerCancel() override;

public:
    Signal<> onClick;

private:
    void ShowState();

    Colors colors_;
    Ref<UiElement> target_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace engine

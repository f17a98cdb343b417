#pragma once
// A popup of the game: the component on the popup's root object (named after its POP_UP
// member), under the popup canvas. It hides itself through the popups, so that the hide is
// announced.

#include "game/screens/UiPanel.h"

namespace game {

class UiPopup : public UiPanel {
public:
    using POP_UP = vocab::PopupStack::POP_UP;

    UiPopup(GameServices& services, POP_UP popup) : UiPanel(services), popup_(popup) {}

    [[nodiscard]] POP_UP popup() const { return popup_; }

protected:
    void Hide();

private:
    POP_UP popup_;
};

}  // namespace game

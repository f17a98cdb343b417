#pragma once
// A popup of the screen manager: the component on the popup's root object (named after its
// POP_UP member). It hides itself through the manager, so that the hide is announced.

#include "game/screens/UiPanel.h"

namespace game {

class UiPopup : public UiPanel {
public:
    using POP_UP = vocab::ScreenManager::POP_UP;

    explicit UiPopup(POP_UP popup) : ePopup(popup) {}

    [[nodiscard]] POP_UP popup() const { return ePopup; }

protected:
    void Hide();

protected:
    POP_UP ePopup;
};

}  // namespace game

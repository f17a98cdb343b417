#pragma once
// A popup that is its board, its title, a line of words and its close button (buBack): the
// check-in calendar, whose contents belong to its own screen. Closing it is always possible,
// by its button or by Esc.

#include <string>

#include "engine/core/GameObject.h"
#include "game/screens/UiPopup.h"

namespace game {

class FramePopup final : public UiPopup {
public:
    static engine::GameObject& Create(engine::Transform& canvas, POP_UP popup, std::string title,
                                      std::string words);

    using UiPopup::UiPopup;

    void Awake() override;
    void SetButton(engine::Button& button) override;

private:
    engine::Ref<engine::Button> buBack;
};

}  // namespace game

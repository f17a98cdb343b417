#pragma once
// The about popup: the game's logo, the studio's address and mail, the more-games link and
// the button that resets the game (after the notice asks).

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"

namespace game {

class AboutPopup final : public UiPopup {
public:
    static engine::GameObject& Create(engine::Transform& canvas);

    AboutPopup() : UiPopup(POP_UP::about_us) {}

    void Awake() override;
    void Start() override;
    void SetButton(engine::Button& _bu) override;

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buResetGame;
    engine::Ref<engine::Button> buMoregame;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Image> imaLogo;
};

}  // namespace game

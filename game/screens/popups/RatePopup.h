#pragma once
// The rating dialogue, a conversation of three questions: does the player enjoy the game?
// Yes leads to the store page, no to an offer to write to us; either offer can be declined.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"

namespace game {

class RatePopup final : public UiPopup {
public:
    using TYLE = vocab::RatePopup::TYLE;

    static engine::GameObject& Create(engine::Transform& canvas);

    RatePopup() : UiPopup(POP_UP::rate) {}

    void Awake() override;
    void OnEnable() override;
    void SetButton(engine::Button& button) override;

    void ShowText();
    void ButtonYes();
    void ButtonNot();

    TYLE eTyle = TYLE::EnjoyingThisGame;
    engine::Ref<engine::Button> buYes;
    engine::Ref<engine::Button> buNot;
    engine::Ref<engine::Text> txtContent;
};

}  // namespace game

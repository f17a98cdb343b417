#pragma once
// The rating dialogue, a conversation of three questions: does the player enjoy the game?
// Yes leads to the store page, no to an offer to write to us; either offer can be declined.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"

namespace game {

class RatePopup final : public UiPopup {
public:
    using TYLE = vocab::RatePopup::TYLE;

    struct Widgets {
        engine::Ref<engine::Text> question;
        engine::Ref<engine::Button> no;
        engine::Ref<engine::Text> noWords;
        engine::Ref<engine::Button> yes;
        engine::Ref<engine::Text> yesWords;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    RatePopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::rate), widgets_(widgets) {}

    void Awake() override;
    void OnEnable() override;
    void Pressed(engine::Button& button) override;

private:
    void ShowQuestion();
    void AnswerYes();
    void AnswerNo();

private:
    Widgets widgets_;
    TYLE question_ = TYLE::EnjoyingThisGame;
};

}  // namespace game

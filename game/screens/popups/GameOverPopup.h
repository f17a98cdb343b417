#pragma once
// The game-over popup: the line has fallen. The same level again, the level map, or the gem
// shop to buy the means for another try.

#include "engine/core/GameObject.h"
#include "game/screens/UiPopup.h"

namespace game {

class GameOverPopup final : public UiPopup {
public:
    static engine::GameObject& Create(engine::Transform& canvas);

    GameOverPopup() : UiPopup(POP_UP::gameover) {}

    void Awake() override;
    void OnEnable() override;
    void SetButton(engine::Button& _button) override;

    engine::Ref<engine::Button> buShop;
    engine::Ref<engine::Button> buLevelSelection;
    engine::Ref<engine::Button> buReplay;
};

}  // namespace game

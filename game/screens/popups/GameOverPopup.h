#pragma once
// The game-over popup: the line has fallen. The same level again, the level map, or the gem
// shop to buy the means for another try.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/UiPopup.h"

namespace game {

class GameOverPopup final : public UiPopup {
public:
    struct Widgets {
        engine::Ref<engine::Button> replay;
        engine::Ref<engine::Button> levelSelection;
        engine::Ref<engine::Button> shop;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    GameOverPopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::gameover), widgets_(widgets) {}

    void Awake() override;
    void OnEnable() override;
    void Pressed(engine::Button& button) override;

private:
    Widgets widgets_;
};

}  // namespace game

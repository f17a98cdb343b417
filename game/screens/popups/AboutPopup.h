#pragma once
// The about popup: the game's logo, the studio's address and mail, the more-games link and
// the button that resets the game (after the notice asks).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"

namespace game {

class AboutPopup final : public UiPopup {
public:
    struct Widgets {
        engine::Ref<engine::Image> logo;
        engine::Ref<engine::Text> content;
        engine::Ref<engine::Button> back;
        engine::Ref<engine::Button> resetGame;
        engine::Ref<engine::Button> moreGames;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    AboutPopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::about_us), widgets_(widgets) {}

    void Awake() override;
    void Start() override;
    void Pressed(engine::Button& button) override;

private:
    Widgets widgets_;
};

}  // namespace game

#pragma once
// The pause popup of a battle: back to the battle, the same level again, or the level map.
// The battle stops while it shows (it hears the popup open on the hub) and so does the music.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/UiPopup.h"

namespace game {

class PausePopup final : public UiPopup {
public:
    struct Widgets {
        engine::Ref<engine::Button> back;
        engine::Ref<engine::Button> replay;
        engine::Ref<engine::Button> levelSelection;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    PausePopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::pause), widgets_(widgets) {}

    void Awake() override;
    void OnEnable() override;
    void Pressed(engine::Button& button) override;

private:
    Widgets widgets_;
};

}  // namespace game

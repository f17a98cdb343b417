#pragma once
// The pause popup of a battle: back to the battle, the same level again, or the level map.
// The battle stops while it shows (it hears the popup open on the hub) and so does the music.

#include "engine/core/GameObject.h"
#include "game/screens/UiPopup.h"

namespace game {

class PausePopup final : public UiPopup {
public:
    static engine::GameObject& Create(engine::Transform& canvas);

    PausePopup() : UiPopup(POP_UP::pause) {}

    void Awake() override;
    void OnEnable() override;
    void SetButton(engine::Button& _button) override;

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buReplay;
    engine::Ref<engine::Button> buLevelSelection;
};

}  // namespace game

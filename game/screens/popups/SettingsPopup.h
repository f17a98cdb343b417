#pragma once
// The settings popup: the music and sound switches (kept across runs by their players) and
// the outward links: the community page, the store page, the bug-report mail, the about popup
// and more games.

#include "engine/core/GameObject.h"
#include "game/screens/UiPopup.h"

namespace game {

class SettingsPopup final : public UiPopup {
public:
    static engine::GameObject& Create(engine::Transform& canvas);

    SettingsPopup() : UiPopup(POP_UP::setting) {}

    void Awake() override;
    void OnEnable() override;
    void SetButton(engine::Button& _bu) override;

    // Shows each switch as its player stands: a grey "MUSIC OFF" or a white "MUSIC ON".
    void Init();

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buMusic;
    engine::Ref<engine::Button> buSound;
    engine::Ref<engine::Button> buFacebook;
    engine::Ref<engine::Button> buLikeUs;
    engine::Ref<engine::Button> buReport;
    engine::Ref<engine::Button> buAbout;
    engine::Ref<engine::Button> buMoregame;
};

}  // namespace game

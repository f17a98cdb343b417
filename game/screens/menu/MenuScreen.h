#pragma once
// The menu: the dusk backdrop, a loading bar that fills over fTimeToloading seconds, then the
// title and the play button; the settings, and the host application's pages of more games
// and of the privacy notice. Esc asks before the game ends (where a program may end itself);
// a second Esc, or No, keeps playing.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/monetization/HostActions.h"
#include "game/screens/UiScreen.h"

namespace game {

class MenuScreen final : public UiScreen {
public:
    static constexpr const char* kName = "MainCode_Menu";
    static constexpr float kTimeSlack = 1e-4f;

    // The whole menu scene.
    static void BuildScene();

    void Awake() override;
    void Start() override;
    void Update() override;
    void SetButton(engine::Button& _button) override;
    bool Back() override;
    bool Confirm() override;

    // The question before quitting shows.
    [[nodiscard]] bool AsksToQuit() const;

    float fTimeToloading = 5.0f;
    float fCountTime = 0.0f;
    engine::Ref<engine::Image> imaLoadingRender;
    engine::Ref<engine::GameObject> objLogoGame;
    engine::Ref<engine::GameObject> objLoadingPopup;
    engine::Ref<engine::Button> buPlay;
    engine::Ref<engine::Button> buSetting;
    // The host application's pages of more games and of the privacy notice.
    engine::Ref<engine::Button> buGnegDuo;
    engine::Ref<engine::Button> buYINSI;
    engine::Ref<HostActions> objHost;
    // The question before quitting, with its two answers.
    engine::Ref<engine::GameObject> objQuit;
    engine::Ref<engine::Button> buQuitYes;
    engine::Ref<engine::Button> buQuitNo;
    bool bLoaded = false;  // the bar is full and the logo shows
};

}  // namespace game

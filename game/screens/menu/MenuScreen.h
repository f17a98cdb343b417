#pragma once
// The menu: the dusk backdrop, a loading bar that fills over kLoadingSeconds, then the title
// and the play button; the settings, and the host application's pages of more games and of
// the privacy notice. Esc asks before the game ends (where a program may end itself); a
// second Esc, or No, keeps playing.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monetization/HostActions.h"
#include "game/screens/UiScreen.h"
#include "game/screens/menu/MenuLayout.h"

namespace game {

class MenuScreen final : public UiScreen {
public:
    static constexpr const char* kName = MenuLayout::kController;
    // How long the loading bar takes to fill.
    static constexpr float kLoadingSeconds = 5.0f;
    static constexpr float kTimeSlack = 1e-4f;

    // The whole menu scene.
    static void BuildScene(GameServices& services);

    MenuScreen(GameServices& services, const MenuLayout::Widgets& widgets, HostActions& host)
        : UiScreen(services), widgets_(widgets), host_(host) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void Pressed(engine::Button& button) override;
    bool Back() override;
    bool Confirm() override;

    // The question before quitting shows.
    [[nodiscard]] bool AsksToQuit() const;

private:
    MenuLayout::Widgets widgets_;
    HostActions& host_;
    float loaded_ = 0.0f;  // seconds of the loading bar gone by
    bool shown_ = false;   // the bar is full and the title shows
};

}  // namespace game

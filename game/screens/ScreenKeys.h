#pragma once
// The keyboard of the screens: Esc presses the back button of what the player faces (a
// service's window, else the topmost popup, else the screen now showing; in a battle without a
// popup, its pause button), Enter its main button. While a scene changes the keys wait. On a
// scene that is not the game's (the engine's showcase) Esc ends the program, as it did before
// the game took the key. F11 (fullscreen) is the window's own.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/UiScreen.h"

namespace game {

class GameServices;

class ScreenKeys final : public engine::Component {
public:
    explicit ScreenKeys(GameServices& services) : services_(services) {}

    // Esc is the game's from now on: back, pause, or the question before quitting.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The screen controller of the scene now showing (it says so itself as it shows).
    [[nodiscard]] UiScreen* CurrentScreen() const { return screen_.Get(); }
    void SetCurrentScreen(UiScreen& screen);
    void LeaveScreen(const UiScreen& screen);

private:
    [[nodiscard]] UiPanel* KeyTarget() const;

private:
    GameServices& services_;
    engine::Ref<UiScreen> screen_;
    bool live_ = false;
};

}  // namespace game

#pragma once
// What every screen and popup shares. Its buttons are wired to one dispatcher, Pressed,
// which tells them apart by comparing the pressed button. The keyboard works through the same
// buttons: Esc presses the panel's back button and Enter its main one, exactly as a finger
// would, so a button that is switched off or hidden refuses the key too.
//
// A panel of the game's screens is handed the game's services when it is made; the windows of
// the platform's test services are panels of their own that need none.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/ClassEnums.h"
#include "game/services/GameServices.h"

namespace game {

class UiPanel : public engine::Component {
public:
    using SOUND = vocab::SoundPlayer::SOUND;

    UiPanel() = default;
    explicit UiPanel(GameServices& services);

    // The panel's dispatcher: one of its bound buttons was pressed.
    virtual void Pressed(engine::Button& button) = 0;
    // Esc and Enter. False when the panel has no such button or it refused, so that the key
    // may go to whatever lies below.
    virtual bool Back();
    virtual bool Confirm();

protected:
    // Throws, naming them, when the panel was made without the services or they have gone.
    [[nodiscard]] GameServices& services() const;
    // When the game ends its managers may go before the screen: a screen's last words (its
    // save on leaving) are then not said.
    [[nodiscard]] bool servicesStand() const { return static_cast<bool>(services_); }
    // Plays a click or result sound through the services' sound player.
    void Sound(SOUND sound) const;
    // Starts the music (a track of the mood the game is in) or stops it.
    void StartMusic() const;
    void StopMusic() const;
    // Wires a button to Pressed.
    void Bind(engine::Button& button);
    void SetKeys(engine::Button* back, engine::Button* confirm);

private:
    static bool PressKey(engine::Button* button);

private:
    engine::Ref<GameServices> services_;
    engine::Ref<engine::Button> keyBack_;
    engine::Ref<engine::Button> keyConfirm_;
};

}  // namespace game

/*
 * Sends the presses of a panel's bound buttons to its one dispatcher, and turns Back and Confirm
 * into presses of the two buttons given to SetKeys.
 */
#include "game/screens/UiPanel.h"

#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/services/GameServices.h"

namespace game {

UiPanel::UiPanel(GameServices& services) : services_(&services) {}

bool UiPanel::Back() {
    return PressKey(keyBack_.Get());
}

bool UiPanel::Confirm() {
    return PressKey(keyConfirm_.Get());
}

GameServices& UiPanel::services() const {
    if (!services_) throw MissingService("game's services");
    return *services_;
}

void UiPanel::Bind(engine::Button& button) {
    // The listener holds Refs, not raw pointers, so a press after the panel or the button has gone
    // does nothing.
    button.onClick.AddListener(
        [self = engine::Ref<UiPanel>(this), pressed = engine::Ref<engine::Button>(&button)] {
            if (self && pressed) self->Pressed(*pressed);
        });
}

void UiPanel::SetKeys(engine::Button* back, engine::Button* confirm) {
    keyBack_ = back;
    keyConfirm_ = confirm;
}

void UiPanel::Sound(SOUND sound) const {
    services().sound().PlaySound(sound);
}

void UiPanel::StartMusic() const {
    services().music().Play();
}

void UiPanel::StopMusic() const {
    services().music().Stop();
}

bool UiPanel::PressKey(engine::Button* button) {
    // A key with no button set ends here too, before the pointer is used.
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) return false;
    button->PressWithKey();
    return true;
}

}  // namespace game

#include "game/screens/UiPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

bool UiPanel::Back() {
    return PressKey(keyBack_.Get());
}

bool UiPanel::Confirm() {
    return PressKey(keyConfirm_.Get());
}

void UiPanel::Bind(engine::Button* button) {
    if (!button) return;
    button->onClick.AddListener(
        [self = engine::Ref<UiPanel>(this), pressed = engine::Ref<engine::Button>(button)] {
            if (self && pressed) self->SetButton(*pressed);
        });
}

engine::Button* UiPanel::BindButton(std::string_view name) {
    engine::Button* button = ui::UiBuilder::Find<engine::Button>(gameObject(), name);
    if (!button) engine::Log::Error("UI: ", gameObject().name(), " has no button ", name);
    Bind(button);
    return button;
}

void UiPanel::SetKeys(engine::Button* back, engine::Button* confirm) {
    keyBack_ = back;
    keyConfirm_ = confirm;
}

void UiPanel::Sound(SOUND sound) {
    if (SoundPlayer* player = SoundPlayer::Instance.Get()) player->PlaySound(sound);
}

void UiPanel::StartMusic() {
    if (MusicPlayer* music = MusicPlayer::Instance.Get()) music->Play();
}

void UiPanel::StopMusic() {
    if (MusicPlayer* music = MusicPlayer::Instance.Get()) music->Stop();
}

bool UiPanel::PressKey(engine::Button* button) {
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) return false;
    button->Click();
    return true;
}

}  // namespace game

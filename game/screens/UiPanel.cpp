#include "game/screens/UiPanel.h"

#include "game/progress/TheDataManager.h"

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

void UiPanel::SetKeys(engine::Button* back, engine::Button* confirm) {
    keyBack_ = back;
    keyConfirm_ = confirm;
}

void UiPanel::Sound(SOUND sound) {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (data && data->LINKS.playSound) data->LINKS.playSound(sound);
}

bool UiPanel::PressKey(engine::Button* button) {
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) return false;
    button->Click();
    return true;
}

}  // namespace game

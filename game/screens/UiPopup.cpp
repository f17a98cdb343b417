/*
 * Hides the popup through the manager; without one, nothing happens.
 */
#include "game/screens/UiPopup.h"

#include "game/screens/TheUiManager.h"

namespace game {

void UiPopup::Hide() {
    if (TheUiManager* manager = TheUiManager::Instance.Get()) manager->HidePopup(ePopup);
}

}  // namespace game

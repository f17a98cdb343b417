#include "game/screens/UiPopup.h"

#include "game/screens/ScreenManager.h"

namespace game {

void UiPopup::Hide() {
    if (ScreenManager* manager = ScreenManager::Instance.Get()) manager->HidePopup(ePopup);
}

}  // namespace game

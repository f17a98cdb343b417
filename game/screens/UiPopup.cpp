#include "game/screens/UiPopup.h"

#include "game/screens/ScreenManager.h"

namespace game {

void UiPopup::Hide() {
    if (PopupStack* manager = PopupStack::Instance.Get()) manager->Hide(ePopup);
}

}  // namespace game

/*
 * Hides the popup by its POP_UP value through the services' popup stack.
 */
#include "game/screens/UiPopup.h"

#include "game/screens/PopupStack.h"
#include "game/services/GameServices.h"

namespace game {

void UiPopup::Hide() {
    services().popups().Hide(popup_);
}

}  // namespace game

/*
 * Answers each question about the running game by asking the services at the moment of the call,
 * keeping no copy.
 */
#include "game/scenario/ServicesView.h"

#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/services/GameServices.h"

namespace game {

// Adds to the end of the list without emptying it; the caller clears it first.
void ServicesView::ListWindows(std::vector<Window>& out) const {
    services_.popups().ForEachWindow([&out](const Window& window) { out.push_back(window); });
}

int ServicesView::gems() const {
    return services_.progress().Record().iGem;
}

const BattleState* ServicesView::battle() const {
    return services_.battle();
}

const std::string& ServicesView::loadedScene() const {
    return services_.scenes().Loaded();
}

}  // namespace game

/*
 * BuildScene turns the layout into objects and then attaches the behaviour to them: the board, a
 * button for each slot and the screen itself. Afterwards the screen handles only its back button
 * and the first showing of the star counter; later changes to the counter come from the board.
 */
#include "game/screens/upgrade/UpgradeScreen.h"

#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/upgrade/UpgradeButton.h"
#include "game/services/GameServices.h"

namespace game {

void UpgradeScreen::BuildScene(GameServices& services) {
    const std::vector<UpgradeData>& upgrades = services.upgrades().LIST_UPGRADE_IN_GAME;
    UpgradeLayout::Widgets w;
    engine::GameObject& root = UiScreen::BuildCanvas(
        UpgradeLayout::Screen(services.texts(), upgrades, w), engine::Color::FromRgb(0x1d3f6e));
    // The widgets in `w` are filled only once BuildCanvas has run, and the board comes before the
    // slot buttons because each of them takes a reference to it.
    auto& board = w.board.board->AddComponent<UpgradeInfoBoard>(services, w.board, *w.stars);
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        w.slots[i].slot->AddComponent<UpgradeButton>(services, board, *w.ring,
                                                     upgrades[i].State().eUpgrade, w.slots[i]);
    }
    // The screen stores its own copy of `w`, which is a local and ends with this function.
    root.AddComponent<UpgradeScreen>(services, w);
}

void UpgradeScreen::Start() {
    Bind(*widgets_.back);
    SetKeys(widgets_.back.Get(), nullptr);
    UpgradeInfoBoard::ShowStars(services(), *widgets_.stars);
}

void UpgradeScreen::OnDisable() {
    UiScreen::OnDisable();
    // When the game ends its managers may have gone before the screen: nothing is written
    // through them then.
    if (servicesStand()) services().progress().ProgressChanged();
}

void UpgradeScreen::Pressed(engine::Button& button) {
    if (&button != widgets_.back.Get()) return;
    Sound(SOUND::ui_click_next);
    services().scenes().ChangeTo(SceneChanger::SCENE::LevelSelection);
}

}  // namespace game

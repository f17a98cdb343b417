#pragma once
// The upgrade screen, where earned stars switch passive upgrades on. Stars are a budget, not
// a currency: an upgrade may be switched on while the stars not yet committed to others cover
// its price, and switching it off gives them back. The counter shows the stars committed
// against the stars earned. The progress is saved at every switch and when the screen is
// left.

#include "engine/core/GameObject.h"
#include "game/screens/UiScreen.h"
#include "game/screens/upgrade/UpgradeInfoBoard.h"
#include "game/screens/upgrade/UpgradeLayout.h"

namespace game {

class UpgradeScreen final : public UiScreen {
public:
    static constexpr const char* kName = UpgradeLayout::kController;

    // Builds the scene: one button per upgrade of the catalogue, the board and the counter.
    static void BuildScene(GameServices& services);

    UpgradeScreen(GameServices& services, const UpgradeLayout::Widgets& widgets)
        : UiScreen(services), widgets_(widgets) {}

    void Start() override;
    void OnDisable() override;
    void Pressed(engine::Button& button) override;

private:
    UpgradeLayout::Widgets widgets_;
};

}  // namespace game

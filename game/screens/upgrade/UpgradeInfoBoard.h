#pragma once
// The information board of the upgrade screen: the selected upgrade's icon, name, text and
// price, with the buttons that switch it on (while the stars not yet given to other upgrades
// cover its price) and off again (which gives its stars back). Every switch is saved at once.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/UpgradeData.h"
#include "game/screens/UiPanel.h"
#include "game/screens/upgrade/UpgradeButton.h"
#include "game/screens/upgrade/UpgradeLayout.h"

namespace game {

class UpgradeInfoBoard final : public UiPanel {
public:
    static constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 1.0f};

    // The star the prices are shown with.
    [[nodiscard]] static std::shared_ptr<const engine::Sprite> StarArt();
    // "<stars committed>/<stars earned>" into `counter`.
    static void ShowStars(GameServices& services, engine::Text& counter);

    // `counter` is the screen's star counter, which every switch changes.
    UpgradeInfoBoard(GameServices& services, const UpgradeLayout::BoardWidgets& widgets,
                     engine::Text& counter)
        : UiPanel(services), widgets_(widgets), counter_(&counter) {}

    void Awake() override;
    void Pressed(engine::Button& button) override;

    // Shows the upgrade of `button`.
    void Show(UpgradeButton& button);

private:
    // The stars earned that no switched-on upgrade holds.
    [[nodiscard]] int FreeStars() const;
    void SwitchOn();
    void SwitchOff();
    // The board, the button and the star counter show the switch; the progress is saved.
    void AfterSwitch();

private:
    UpgradeLayout::BoardWidgets widgets_;
    engine::Ref<engine::Text> counter_;
    UpgradeData* shown_ = nullptr;
    engine::Ref<UpgradeButton> button_;
};

}  // namespace game

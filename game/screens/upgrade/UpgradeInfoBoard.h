#pragma once
// The information board of the upgrade screen: the selected upgrade's icon, name, text and
// price, with the buttons that switch it on (while the stars not yet given to other upgrades
// cover its price) and off again (which gives its stars back). Every switch is saved at once.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/UpgradeData.h"
#include "game/screens/UiPanel.h"
#include "game/screens/upgrade/UpgradeButton.h"

namespace game {

class UpgradeInfoBoard final : public UiPanel {
public:
    static constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 1.0f};

    void Awake() override;
    void SetButton(engine::Button& button) override;

    // Shows the upgrade of `button`.
    void Show(UpgradeButton& button);
    // The stars earned that no switched-on upgrade holds.
    [[nodiscard]] static int FreeStars();

public:
    UpgradeData* DATA = nullptr;
    engine::Ref<UpgradeButton> m_ButtonUpgrade;
    engine::Ref<engine::Image> imaIcon;
    engine::Ref<engine::Image> imaStar;
    engine::Ref<engine::Text> txtValueStar;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::Button> buReset;
    engine::Ref<engine::Button> buUpgrade;

private:
    void SwitchOn();
    void SwitchOff();
    // The board, the button and the star counter show the switch; the progress is saved.
    void AfterSwitch();
    static void Tint(engine::Button* button, engine::Color color);
};

}  // namespace game

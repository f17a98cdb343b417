#pragma once
// One passive upgrade on the upgrade screen: its icon, coloured while it is switched on and
// grey while it is off, and its price in stars. Touching it shows the upgrade on the
// screen's information board. The button of the all-zombies slowdown selects itself a tenth
// of a second after the screen opens, so the board never opens empty.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/UpgradeData.h"

namespace game {

class UpgradeButton final : public engine::Component {
public:
    using KIND_OF_UPGRADE = Kinds::KIND_OF_UPGRADE;

    static constexpr KIND_OF_UPGRADE kSelectedFirst = KIND_OF_UPGRADE::zombie_all_speed10;
    static constexpr float kSelectFirstAfter = 0.1f;

    explicit UpgradeButton(KIND_OF_UPGRADE upgrade) : eUpgrade(upgrade) {}

    void Start() override;

    // Shows the upgrade as it stands now.
    void Init();
    // The button was touched (or selects itself).
    void Select();

public:
    KIND_OF_UPGRADE eUpgrade;
    engine::Ref<engine::Button> buThis;
    engine::Ref<engine::Image> imaStar;
    engine::Ref<engine::Text> txtValue;
};

}  // namespace game

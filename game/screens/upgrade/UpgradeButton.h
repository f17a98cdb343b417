#pragma once
// One passive upgrade on the upgrade screen: its icon, coloured while it is switched on and
// grey while it is off, and its price in stars. Touching it shows the upgrade on the
// screen's information board. The button of the all-zombies slowdown selects itself a tenth
// of a second after the screen opens, so the board never opens empty.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/catalogue/UpgradeData.h"
#include "game/screens/upgrade/UpgradeLayout.h"

namespace game {

class GameServices;
class UpgradeInfoBoard;

class UpgradeButton final : public engine::Component {
public:
    using KIND_OF_UPGRADE = Kinds::KIND_OF_UPGRADE;

    static constexpr KIND_OF_UPGRADE kSelectedFirst = KIND_OF_UPGRADE::zombie_all_speed10;
    static constexpr float kSelectFirstAfter = 0.1f;

    // `ring` marks the upgrade selected.
    UpgradeButton(GameServices& services, UpgradeInfoBoard& board, engine::GameObject& ring,
                  KIND_OF_UPGRADE upgrade, const UpgradeLayout::SlotWidgets& widgets)
        : services_(services), board_(board), ring_(ring), upgrade_(upgrade), widgets_(widgets) {}

    void Start() override;

    [[nodiscard]] KIND_OF_UPGRADE upgrade() const { return upgrade_; }
    // Shows the upgrade as it stands now.
    void Init();
    // The button was touched (or selects itself).
    void Select();

private:
    GameServices& services_;
    UpgradeInfoBoard& board_;
    engine::GameObject& ring_;
    KIND_OF_UPGRADE upgrade_;
    UpgradeLayout::SlotWidgets widgets_;
};

}  // namespace game

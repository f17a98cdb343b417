#pragma once
// What a gun's row and a defence's row share: the row itself as a button, the name and the
// icon, and the button that equips the record, grey with its word while it is not equipped and
// green with a tick once it is.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/foundation/Kinds.h"
#include "game/screens/armory/ArmoryLayout.h"

namespace game {

class ArmoryScreen;
class GameServices;

class ArmoryRow : public engine::Component {
public:
    ArmoryRow(ArmoryScreen& armory, const ArmoryLayout::RowWidgets& widgets)
        : armory_(armory), widgets_(widgets) {}

    // Wires the row's own button and its equip button to Pressed.
    void Wire();
    // The row's own button or its equip button was pressed.
    virtual void Pressed(engine::Button& button) = 0;
    // The equip button's picture.
    void ShowEquipped(bool equipped);
    // The row's plate, tinted while another row is shown.
    [[nodiscard]] engine::Image& face() const { return *widgets_.face; }

protected:
    [[nodiscard]] ArmoryScreen& armory() const { return armory_; }
    [[nodiscard]] const ArmoryLayout::RowWidgets& widgets() const { return widgets_; }
    // A piece has just been unlocked: the reward its unlock announces comes up (an empty
    // reward popup for a piece without one).
    static void ShowUnlockReward(GameServices& services, std::optional<Kinds::REWARD> reward);
    // The levels the player has completed, which unlock some pieces by themselves.
    [[nodiscard]] static int LevelsWon(const GameServices& services);

private:
    ArmoryScreen& armory_;
    ArmoryLayout::RowWidgets widgets_;
    std::shared_ptr<const engine::Sprite> grey_;
    std::shared_ptr<const engine::Sprite> equipped_;
};

}  // namespace game

#pragma once
// A defence's row in the armory's list: its name and icon, the lock while it is not owned,
// and, once owned, the button that puts it in the battle line. Touching the row shows the
// defence in the detail panel.

#include "game/catalogue/DefenseData.h"
#include "game/screens/armory/ArmoryRow.h"

namespace game {

class GameServices;

class DefenseRow final : public ArmoryRow {
public:
    DefenseRow(GameServices& services, ArmoryScreen& armory,
               const ArmoryLayout::RowWidgets& widgets)
        : ArmoryRow(armory, widgets), services_(services) {}

    // Sets the row up for `defense`; a defence whose level the player has reached unlocks
    // here.
    void Init(DefenseData& defense);
    void Pressed(engine::Button& button) override;
    // Buys the defence at once with gems (the detail panel's unlock button).
    void UnlockNow();
    // The defence was taken out of the equip bar.
    void HandleDefenseUnequipped(DefenseData& defense);

    // The defence of the row.
    [[nodiscard]] DefenseData* defense() const { return defense_; }

private:
    GameServices& services_;
    DefenseData* defense_ = nullptr;
};

}  // namespace game

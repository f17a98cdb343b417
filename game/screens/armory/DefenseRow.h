#pragma once
// A defence's row in the armory's list: its name and icon, the lock while it is not owned,
// and, once owned, the button that puts it in the battle line. Touching the row shows the
// defence in the detail panel.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/catalogue/DefenseData.h"
#include "game/screens/armory/ArmoryRow.h"

namespace game {

class DefenseRow final : public ArmoryRow {
public:
    // Takes the row's parts (named as its fields) and wires its two buttons.
    void Wire();
    // Sets the row up for `defense` (nothing for none); a defence whose level the player has
    // reached unlocks here.
    void Init(DefenseData* defense);
    void SetButton(engine::Button& _bu) override;
    // Buys the defence at once with gems (the detail panel's unlock button).
    void UnlockNow();
    // The defence was taken out of the equip bar.
    void HandleDefenseUnequipped(DefenseData& _defense);

public:
    DefenseData* DEFENSE_DATA = nullptr;
    engine::Ref<engine::GameObject> imaLock;  // a scene object, shown while locked
};

}  // namespace game

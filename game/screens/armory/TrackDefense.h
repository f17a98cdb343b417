#pragma once
// A defence's row in the armory's list: its name and icon, the lock while it is not owned,
// and, once owned, the button that puts it in the battle line. Touching the row shows the
// defence in the detail panel.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/DefenseData.h"

namespace game {

class TrackDefense final : public engine::Component {
public:
    // Takes the row's parts (named as its fields) and wires its two buttons.
    void Wire();
    // Sets the row up for `defense` (nothing for none); a defence whose level the player has
    // reached unlocks here.
    void Init(DefenseData* defense);
    void SetButton(engine::Button& _bu);
    // Buys the defence at once with gems (the detail panel's unlock button).
    void UnlockNow();
    // The defence was taken out of the equip bar.
    void HandleRemoveToEquipedDefense(DefenseData& _defense);

    DefenseData* DEFENSE_DATA = nullptr;
    engine::Ref<engine::Image> imaIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Button> buEquip;
    engine::Ref<engine::Button> buThis;
    engine::Ref<engine::GameObject> imaLock;
    std::shared_ptr<const engine::Sprite> sprButtonGray;
    std::shared_ptr<const engine::Sprite> sprButtonEquiped;
};

}  // namespace game

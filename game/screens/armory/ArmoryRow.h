#pragma once
// What a gun's row and a defence's row share: the row itself as a button, the name and the
// icon, and the button that equips the record, grey with its word while it is not equipped and
// green with a tick once it is.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Kinds.h"

namespace game {

class ArmoryRow : public engine::Component {
public:
    // The row's own button or its equip button was pressed.
    virtual void SetButton(engine::Button& _bu) = 0;
    // The equip button's picture.
    void ShowEquipped(bool equipped);

public:
    engine::Ref<engine::Button> buThis;
    engine::Ref<engine::Button> buEquip;
    std::shared_ptr<const engine::Sprite> sprButtonGray;
    std::shared_ptr<const engine::Sprite> sprButtonEquiped;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imaIcon;

protected:
    // Takes the parts the rows share (named as their fields) and wires the two buttons.
    void WireRow();
    // A piece has just been unlocked: the reward its unlock announces comes up (an empty
    // reward popup for a piece without one).
    static void ShowUnlockReward(std::optional<Kinds::REWARD> reward);
    // The levels the player has completed, which unlock some pieces by themselves.
    [[nodiscard]] static int LevelsWon();
};

}  // namespace game

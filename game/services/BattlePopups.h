#pragma once
// What a battle asks of the screens without knowing them: the pause, victory and game-over
// popups shown over it, and whether anything still stands over it when one of them goes (another
// popup, or a scene change under way), in which case the battle stays still. The screens answer
// it (ScreenBattlePopups); GameServices hands it to the battle.

#include "game/foundation/ClassEnums.h"

namespace game {

class BattlePopups {
public:
    using POP_UP = vocab::PopupStack::POP_UP;

    virtual ~BattlePopups() = default;

    // Shows `popup` over the battle: at once for a `delay` of 0, else after that many seconds
    // of game time (which stand still while the battle is paused).
    virtual void Show(POP_UP popup, float delay) = 0;
    // A popup other than the loading cover still shows, or a scene change is under way.
    [[nodiscard]] virtual bool AnythingOverTheBattle() const = 0;
};

}  // namespace game

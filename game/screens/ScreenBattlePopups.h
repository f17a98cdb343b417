#pragma once
// The screens' answer to a battle (BattlePopups): its popups are the screen manager's, shown
// and hidden like any other, and the screen manager knows what else shows and whether a scene
// change is under way. It lives on the managers' object, beside the screen manager.

#include "engine/core/Component.h"
#include "game/services/BattlePopups.h"

namespace game {

class ScreenManager;

class ScreenBattlePopups final : public engine::Component, public BattlePopups {
public:
    explicit ScreenBattlePopups(ScreenManager& screens) : screens_(screens) {}

    void Show(POP_UP popup, float delay) override;
    [[nodiscard]] bool AnythingOverTheBattle() const override;

private:
    ScreenManager& screens_;
};

}  // namespace game

#pragma once
// The screens' answer to a battle (BattlePopups): its popups are the run's popups, shown and
// hidden like any other, and the scene changer says whether a scene change is under way. It
// lives on the managers' object, beside the popups.

#include "engine/core/Component.h"
#include "game/services/BattlePopups.h"

namespace game {

class GameServices;

class ScreenBattlePopups final : public engine::Component, public BattlePopups {
public:
    explicit ScreenBattlePopups(GameServices& services) : services_(services) {}

    void Show(POP_UP popup, float delay) override;
    [[nodiscard]] bool AnythingOverTheBattle() const override;

private:
    GameServices& services_;
};

}  // namespace game

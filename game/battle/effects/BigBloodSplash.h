#pragma once
// The blood of a big death: splashes thrown one after another within two units of where it was
// made, each with the wet sound of a zombie bursting, then the effect removes itself.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

namespace game {

class BattleContext;

class BigBloodSplash : public engine::Component {
public:
    static constexpr float kSpread = 2.0f;
    static constexpr float kPause = 0.2f;

    BigBloodSplash(BattleContext& battle, int splashes);

    void Awake() override { centre_ = transform().position().xy(); }
    void Start() override { StartRoutine(Splash()); }

private:
    engine::Routine Splash();

private:
    std::shared_ptr<BattleContext> battle_;
    int splashes_;
    engine::Vec2 centre_{};
};

}  // namespace game

#pragma once
// The blood of a big death: splashes thrown one after another within two units of where it was
// made, each with the wet sound of a zombie bursting, then the effect removes itself.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace game {

class BigBloodSplash : public engine::Component {
public:
    static constexpr float kSpread = 2.0f;
    static constexpr float kPause = 0.2f;  // _time

    explicit BigBloodSplash(int numberOfBlood) : NumberOfBlood(numberOfBlood) {}

    void Awake() override { vCurrentPos = transform().position().xy(); }
    void Start() override { StartRoutine(Splash()); }

    engine::Vec2 vCurrentPos{};
    engine::Vec2 vTempPos{};
    int NumberOfBlood = 0;
    engine::Ref<engine::GameObject> _blood;

private:
    engine::Routine Splash();
};

}  // namespace game

#pragma once
// Shakes the battle camera for the heavy blows: a bazooka rocket, a grenade, a big bomb. A
// shake of level k lasts (k + 1) x 0.03, counted down at half speed, so twice that in game
// time; a new shake replaces what is left of the running one.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class CameraShake : public engine::Component {
public:
    using LEVEL = vocab::CameraShake::LEVEL;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShakingCamera(LEVEL _level);
    // Only sets the time left; it starts no shake.
    void ShakingCamera(float _shakeDuration) { shakeDuration = _shakeDuration; }

    static engine::Ref<CameraShake> Instance;

    engine::Vec3 vOriginalPos{};
    bool bAllowshaking = false;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.1f;
    float decreaseFactor = 0.5f;
};

}  // namespace game

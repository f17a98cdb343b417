#include "game/battle/effects/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace game {

engine::Ref<CameraShake> CameraShake::Instance;

void CameraShake::Awake() {
    if (!Instance) Instance = this;
}

void CameraShake::OnEnable() {
    vOriginalPos = transform().localPosition();
}

void CameraShake::OnDisable() {
    if (Instance.Get() == this) Instance.Reset();
}

void CameraShake::Update() {
    if (!bAllowshaking) return;
    if (shakeDuration > 0.0f) {
        transform().SetLocalPosition(vOriginalPos +
                                     engine::Random::insideUnitSphere() * shakeAmount);
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        transform().SetLocalPosition(vOriginalPos);
        bAllowshaking = false;
    }
}

void CameraShake::ShakingCamera(LEVEL _level) {
    shakeDuration = static_cast<float>(static_cast<int>(_level) + 1) * 0.03f;
    bAllowshaking = true;
}

}  // namespace game

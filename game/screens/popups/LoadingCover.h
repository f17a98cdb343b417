#pragma once
// The full-screen black fade of a scene change (the loading popup). The screen manager starts
// it towards black before the scene goes and away from black once the new scene stands. While
// it covers the screen it takes every press; once it has cleared it hides itself, so nothing
// is left over the new screen.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class LoadingCover final : public engine::Component {
public:
    using FADE = vocab::LoadingCover::FADE;

    // Alpha per second of the fade: black within the half second the screen manager waits.
    static constexpr float kDesignedSpeed = 2.0f;

    // The loading popup, hidden, under the popup canvas.
    static engine::GameObject& Create(engine::Transform& canvas);

    explicit LoadingCover(float speed = 1.0f) : fSetTime(speed) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Setup(FADE _fade);

    static engine::Ref<LoadingCover> Instance;

    FADE eFace = FADE::fade_in;
    engine::Ref<engine::Image> imaLoading;
    bool bAllowAnimation = false;
    float fSetTime = 1.0f;
    float fCountTime = 0.0f;
    engine::Color clCurrentColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace game

#pragma once
// The full-screen black fade of a scene change (the loading popup). The scene changer starts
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

class GameServices;

class LoadingCover final : public engine::Component {
public:
    using FADE = vocab::LoadingCover::FADE;

    // Alpha per second of the fade: black within the half second the scene changer waits.
    static constexpr float kDesignedSpeed = 2.0f;

    // The loading popup, hidden, under the popup canvas.
    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    LoadingCover(GameServices& services, engine::Image& image, float speed)
        : services_(services), image_(&image), speed_(speed) {}

    void Update() override;

    // Starts the fade towards black (fade_in) or away from it (face_out).
    void Setup(FADE fade);

private:
    GameServices& services_;
    engine::Ref<engine::Image> image_;
    float speed_;
    FADE fade_ = FADE::fade_in;
    bool fading_ = false;
    engine::Color color_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace game

#include "game/screens/popups/LoadingCover.h"

#include "engine/core/GameObject.h"
#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/PopupStack.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"

namespace game {

engine::GameObject& LoadingCover::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    engine::Ref<engine::Image> image;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Picture("loading", "ui/fade_black", {},
                         {engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight})
                     .Tint({0.0f, 0.0f, 0.0f, 0.0f})
                     .Blocks()
                     .Hidden()
                     .Keep(image));
    root.AddComponent<LoadingCover>(services, *image, kDesignedSpeed);
    return root;
}

void LoadingCover::Setup(FADE fade) {
    fade_ = fade;
    color_ = {0.0f, 0.0f, 0.0f, fade == FADE::fade_in ? 0.0f : 1.0f};
    image_->SetColor(color_);
    fading_ = true;
}

void LoadingCover::Update() {
    if (!fading_) return;
    image_->SetColor(color_);
    // The fade belongs to the scene change, which runs in real time: a new screen that pauses
    // at once must not leave the player behind a black screen.
    float step = engine::Time::unscaledDeltaTime() * speed_;
    if (fade_ == FADE::fade_in) {
        color_.a += step;
        if (color_.a >= 1.0f) fading_ = false;
        return;
    }
    color_.a -= step;
    if (color_.a <= 0.0f) {
        fading_ = false;
        services_.popups().Hide(PopupStack::POP_UP::loading);
    }
}

}  // namespace game

#include "game/screens/popups/LoadingCover.h"

#include "engine/core/GameObject.h"
#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::Ref<LoadingCover> LoadingCover::Instance;

engine::GameObject& LoadingCover::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Picture("loading", "ui/fade_black", {},
                         {engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight})
                     .Tint({0.0f, 0.0f, 0.0f, 0.0f})
                     .Blocks()
                     .Hidden());
    root.AddComponent<LoadingCover>(kDesignedSpeed);
    return root;
}

void LoadingCover::Awake() {
    if (!Instance) Instance = this;
    imaLoading = gameObject().GetComponent<engine::Image>();
}

void LoadingCover::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void LoadingCover::Setup(FADE _fade) {
    eFace = _fade;
    clCurrentColor = {0.0f, 0.0f, 0.0f, _fade == FADE::fade_in ? 0.0f : 1.0f};
    if (imaLoading) imaLoading->SetColor(clCurrentColor);
    bAllowAnimation = true;
    fCountTime = fSetTime;
}

void LoadingCover::Update() {
    if (!bAllowAnimation) return;
    if (imaLoading) imaLoading->SetColor(clCurrentColor);
    // The fade belongs to the scene change, which runs in real time: a new screen that pauses
    // at once must not leave the player behind a black screen.
    float step = engine::Time::unscaledDeltaTime() * fCountTime;
    if (eFace == FADE::fade_in) {
        clCurrentColor.a += step;
        if (clCurrentColor.a >= 1.0f) bAllowAnimation = false;
        return;
    }
    clCurrentColor.a -= step;
    if (clCurrentColor.a <= 0.0f) {
        bAllowAnimation = false;
        if (PopupStack* manager = PopupStack::Instance.Get()) {
            manager->Hide(PopupStack::POP_UP::loading);
        }
    }
}

}  // namespace game

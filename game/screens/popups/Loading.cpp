/*
 * Fades a black picture over the whole screen in or out by changing its alpha each frame. Setup
 * picks the direction and starting alpha and sets the fade running; Update moves it until it
 * reaches its end and then idles. A fade to black stays up when done, while a fade away from black
 * hides the popup through the screen manager.
 */
#include "game/screens/popups/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/TheUiManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::Ref<Loading> Loading::Instance;

engine::GameObject& Loading::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Picture("loading", "ui/fade_black", {},
                         {engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight})
                     .Tint({0.0f, 0.0f, 0.0f, 0.0f})
                     .Blocks()
                     .Hidden());
    // Replaces the constructor's default speed of 1, which would take a full second to reach
    // black.
    root.AddComponent<Loading>(kDesignedSpeed);
    return root;
}

void Loading::Awake() {
    if (!Instance) Instance = this;
    imaLoading = gameObject().GetComponent<engine::Image>();
}

void Loading::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// Can be called in the middle of a fade: alpha jumps to the start of the new direction, 0 for
// fade_in and 1 otherwise.
void Loading::Setup(FADE _fade) {
    eFace = _fade;
    clCurrentColor = {0.0f, 0.0f, 0.0f, _fade == FADE::fade_in ? 0.0f : 1.0f};
    if (imaLoading) imaLoading->SetColor(clCurrentColor);
    bAllowAnimation = true;
    // Despite its name this is a speed and not a running time: at 2.0 a frame of 0.02 seconds
    // moves alpha by 0.04, so a fade takes 25 such frames.
    fCountTime = fSetTime;
}

void Loading::Update() {
    if (!bAllowAnimation) return;
    if (imaLoading) imaLoading->SetColor(clCurrentColor);
    // The fade belongs to the scene change, which runs in real time: a new screen that pauses
    // at once must not leave the player behind a black screen.
    float step = engine::Time::unscaledDeltaTime() * fCountTime;
    if (eFace == FADE::fade_in) {
        clCurrentColor.a += step;
        // Only the movement stops; the popup stays active and covers the screen until Setup starts
        // the other fade.
        if (clCurrentColor.a >= 1.0f) bAllowAnimation = false;
        return;
    }
    clCurrentColor.a -= step;
    if (clCurrentColor.a <= 0.0f) {
        bAllowAnimation = false;
        if (TheUiManager* manager = TheUiManager::Instance.Get()) {
            manager->HidePopup(TheUiManager::POP_UP::loading);
        }
    }
}

}  // namespace game

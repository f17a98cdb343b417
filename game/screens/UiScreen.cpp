#include "game/screens/UiScreen.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/screens/ScreenKeys.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"

namespace game {

engine::GameObject& UiScreen::BuildCanvas(const ui::UiNode& layout, engine::Color background) {
    engine::GameObject& camera = engine::CreateGameObject("Main Camera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor(background);
    // With no parent, the canvas root stands apart from the camera.
    engine::GameObject& root = ui::UiBuilder::Build(nullptr, layout);
    root.AddComponent<engine::Canvas>();
    return root;
}

void UiScreen::OnEnable() {
    services().keys().SetCurrentScreen(*this);
}

void UiScreen::OnDisable() {
    // The keys forget a screen that is gone by themselves; when the game ends, they may go
    // first.
    if (servicesStand()) services().keys().LeaveScreen(*this);
}

}  // namespace game

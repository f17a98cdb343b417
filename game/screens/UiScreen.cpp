#include "game/screens/UiScreen.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::GameObject& UiScreen::BuildCanvas(const ui::UiNode& layout, engine::Color background) {
    engine::GameObject& camera = engine::CreateGameObject("Main Camera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor(background);
    engine::GameObject& root = ui::UiBuilder::Build(nullptr, layout);
    root.AddComponent<engine::Canvas>();
    return root;
}

void UiScreen::OnEnable() {
    if (PopupStack* manager = PopupStack::Instance.Get()) manager->SetCurrentScreen(this);
}

void UiScreen::OnDisable() {
    if (PopupStack* manager = PopupStack::Instance.Get()) manager->LeaveScreen(this);
}

}  // namespace game

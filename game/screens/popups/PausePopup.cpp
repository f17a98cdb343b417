#include "game/screens/popups/PausePopup.h"

#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::GameObject& PausePopup::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("pause").Hidden().With({
                     Dim(),
                     Board("board", "ui/board_small", {820, 600}),
                     Ribbon("title", "ui/ribbon_gray", {0, 300}, "暂停"),
                     IconPress("buBack", "ui/button_gold", {0, 90}, "icons/play", "继续"),
                     IconPress("buReplay", "ui/button_wood", {-190, -110}, "icons/replay", "重玩",
                               engine::Color::White()),
                     IconPress("buLevelSelection", "ui/button_wood", {190, -110}, "icons/map",
                               "关卡", engine::Color::White()),
                 }));
    root.AddComponent<PausePopup>();
    return root;
}

void PausePopup::Awake() {
    buBack = BindButton("buBack");
    buReplay = BindButton("buReplay");
    buLevelSelection = BindButton("buLevelSelection");
    SetKeys(buBack.Get(), buBack.Get());
}

void PausePopup::OnEnable() {
    StopMusic();
}

void PausePopup::SetButton(engine::Button& _button) {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager) return;
    if (&_button == buBack.Get()) {
        Sound(SOUND::ui_click_back);
        StartMusic();
        Hide();
    } else if (&_button == buReplay.Get()) {
        Sound(SOUND::ui_click_next);
        manager->LoadScene(PopupStack::SCENE::Gameplay);
    } else if (&_button == buLevelSelection.Get()) {
        Sound(SOUND::ui_click_next);
        StartMusic();
        manager->LoadScene(PopupStack::SCENE::LevelSelection);
        Hide();
    }
}

}  // namespace game

#include "game/screens/popups/GameOverPopup.h"

#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::GameObject& GameOverPopup::Create(engine::Transform& canvas) {
    using namespace ui;
    const engine::Color white = engine::Color::White();
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("gameover")
            .Hidden()
            .With({
                Dim(),
                Board("board", "ui/board_small", {900, 620}),
                Ribbon("title", "ui/ribbon_red", {0, 300}, "游戏结束"),
                Label("txtLine", "防线失守了!", {0, 150}, {700, 80}, kTitleSize * 0.75f),
                IconPress("buReplay", "ui/button_gold", {0, 10}, "icons/replay", "重玩"),
                IconPress("buLevelSelection", "ui/button_wood", {-200, -170}, "icons/map", "关卡",
                          white),
                IconPress("buShop", "ui/button_wood", {200, -170}, "icons/shop", "商店", white),
            }));
    root.AddComponent<GameOverPopup>();
    return root;
}

void GameOverPopup::Awake() {
    buShop = BindButton("buShop");
    buLevelSelection = BindButton("buLevelSelection");
    buReplay = BindButton("buReplay");
    SetKeys(buLevelSelection.Get(), buReplay.Get());
}

void GameOverPopup::OnEnable() {
    Sound(SOUND::ui_game_over);
    StopMusic();
}

void GameOverPopup::SetButton(engine::Button& _button) {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager) return;
    if (&_button == buShop.Get()) {
        StartMusic();
        Sound(SOUND::ui_click_next);
        manager->Show(POP_UP::shop);
    } else if (&_button == buLevelSelection.Get()) {
        StartMusic();
        Sound(SOUND::ui_click_next);
        manager->LoadScene(PopupStack::SCENE::LevelSelection);
    } else if (&_button == buReplay.Get()) {
        Sound(SOUND::ui_click_next);
        manager->LoadScene(PopupStack::SCENE::Gameplay);
    }
}

}  // namespace game

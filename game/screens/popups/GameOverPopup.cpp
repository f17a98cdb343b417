/*
 * Builds the game-over popup and sends each of its three buttons on its way. Showing it stops the
 * music; leaving for the shop or the level map starts it again, while a replay changes the scene
 * with the music still stopped.
 */
#include "game/screens/popups/GameOverPopup.h"

#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/texts/TextTable.h"

namespace game {

engine::GameObject& GameOverPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    TextTable& t = services.texts();
    const engine::Color white = engine::Color::White();
    // Filled while the tree is built, then copied into the component, so the component is added
    // last.
    Widgets widgets;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("gameover")
                     .Hidden()
                     .With({
                         Dim(),
                         Board("board", "ui/board_small", {900, 620}),
                         Ribbon("title", "ui/ribbon_red", {0, 300}, Words::Of(t, "gameover.title")),
                         Label("txtLine", Words::Of(t, "gameover.line"), {0, 150}, {700, 80},
                               kTitleSize * 0.75f),
                         IconPress("buReplay", "ui/button_gold", {0, 10}, "icons/replay",
                                   Words::Of(t, "gameover.replay"))
                             .Keep(widgets.replay),
                         IconPress("buLevelSelection", "ui/button_wood", {-200, -170}, "icons/map",
                                   Words::Of(t, "gameover.levels"), white)
                             .Keep(widgets.levelSelection),
                         IconPress("buShop", "ui/button_wood", {200, -170}, "icons/shop",
                                   Words::Of(t, "gameover.shop"), white)
                             .Keep(widgets.shop),
                     }));
    root.AddComponent<GameOverPopup>(services, widgets);
    return root;
}

void GameOverPopup::Awake() {
    Bind(*widgets_.shop);
    Bind(*widgets_.levelSelection);
    Bind(*widgets_.replay);
    // Backing out leads to the level map and confirming replays the level; the shop is reached
    // only by its own button.
    SetKeys(widgets_.levelSelection.Get(), widgets_.replay.Get());
}

// Runs at each showing, not once like Awake, so every defeat is heard and silences the music.
void GameOverPopup::OnEnable() {
    Sound(SOUND::ui_game_over);
    StopMusic();
}

// Buttons are told apart by identity, so one that is none of the three does nothing.
void GameOverPopup::Pressed(engine::Button& button) {
    if (&button == widgets_.shop.Get()) {
        StartMusic();
        Sound(SOUND::ui_click_next);
        // The shop is shown without hiding this popup here, whereas the other two buttons leave by
        // a change of scene.
        services().popups().Show(POP_UP::shop);
    } else if (&button == widgets_.levelSelection.Get()) {
        StartMusic();
        Sound(SOUND::ui_click_next);
        services().scenes().ChangeTo(SceneChanger::SCENE::LevelSelection);
    } else if (&button == widgets_.replay.Get()) {
        Sound(SOUND::ui_click_next);
        services().scenes().ChangeTo(SceneChanger::SCENE::Gameplay);
    }
}

}  // namespace game

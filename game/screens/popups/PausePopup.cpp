/*
 * Builds the pause popup and carries out the player's choice. The music stops whenever the popup
 * is enabled, and each branch of Pressed decides for itself whether to start it again and whether
 * to hide the popup.
 */
#include "game/screens/popups/PausePopup.h"

#include "game/screens/SceneChanger.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/texts/TextTable.h"

namespace game {

engine::GameObject& PausePopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    TextTable& t = services.texts();
    // The builder fills these references; the component then takes its own copy, so the local may
    // go when Create returns.
    Widgets widgets;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("pause").Hidden().With({
                     Dim(),
                     Board("board", "ui/board_small", {820, 600}),
                     Ribbon("title", "ui/ribbon_gray", {0, 300}, Words::Of(t, "pause.title")),
                     IconPress("buBack", "ui/button_gold", {0, 90}, "icons/play",
                               Words::Of(t, "pause.resume"))
                         .Keep(widgets.back),
                     IconPress("buReplay", "ui/button_wood", {-190, -110}, "icons/replay",
                               Words::Of(t, "pause.replay"), engine::Color::White())
                         .Keep(widgets.replay),
                     IconPress("buLevelSelection", "ui/button_wood", {190, -110}, "icons/map",
                               Words::Of(t, "pause.levels"), engine::Color::White())
                         .Keep(widgets.levelSelection),
                 }));
    root.AddComponent<PausePopup>(services, widgets);
    return root;
}

void PausePopup::Awake() {
    Bind(*widgets_.back);
    Bind(*widgets_.replay);
    Bind(*widgets_.levelSelection);
    // Backing out and confirming both mean resume, so neither key can abandon the battle by
    // accident.
    SetKeys(widgets_.back.Get(), widgets_.back.Get());
}

// Tied to enabling, so every pause stops the music, not just the first.
void PausePopup::OnEnable() {
    StopMusic();
}

void PausePopup::Pressed(engine::Button& button) {
    SceneChanger& scenes = services().scenes();
    if (&button == widgets_.back.Get()) {
        Sound(SOUND::ui_click_back);
        StartMusic();
        // Resuming needs no scene change: the battle underneath is still there.
        Hide();
    } else if (&button == widgets_.replay.Get()) {
        Sound(SOUND::ui_click_next);
        // Replay only asks for the scene change; the music is not started and the popup is not
        // hidden here.
        scenes.ChangeTo(SceneChanger::SCENE::Gameplay);
    } else if (&button == widgets_.levelSelection.Get()) {
        Sound(SOUND::ui_click_next);
        StartMusic();
        scenes.ChangeTo(SceneChanger::SCENE::LevelSelection);
        // The level map branch does both, as resuming does.
        Hide();
    }
}

}  // namespace game

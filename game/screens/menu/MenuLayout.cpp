/*
 * Describes the whole menu as one nested table of nodes, which the caller then builds into a
 * scene. The table fixes positions, sizes, pictures and words, and each Keep ties a part to a slot
 * in the caller's widget set, through which the screen reaches it later. Three groups carry the
 * menu's states: the loading bar, the title and the quit question. The last two start hidden, and
 * the screen switches the groups on and off.
 */
#include "game/screens/menu/MenuLayout.h"

#include "engine/render/Letterbox.h"

namespace game {

// The slots in `out` are for use once the returned table has been built, not straight after this
// call. `version` comes by value because its text is moved into the one label that shows it.
ui::UiNode MenuLayout::Screen(TextTable& t, std::string version, Widgets& out) {
    using namespace ui;
    // Shared by the root, the backdrop and the quit question, so the question's group covers the
    // same area as the menu beneath it.
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    const engine::Color white = engine::Color::White();
    // Places are offsets from the parent, with y growing upwards. The host group at -730 puts its
    // buttons at -730 - 80 = -810 and -730 + 80 = -650, so the outer one mirrors the settings
    // button at 810. The loading fill of 872 by 48 in a frame of 900 by 72 leaves a rim of 14 at
    // the sides and 12 above and below. The quit group comes last so that it lies over the rest.
    return Group(kController, {}, screen)
        .With({
            Picture("background", "title/menu_bg", {}, screen),
            Group("objLoadingPopup", {0, -330})
                .With({
                    Label("txtLoading", Words::Of(t, "menu.loading"), {0, 70}, {600, 50},
                          kBodySize),
                    Picture("frame", "ui/bar_loading_frame", {}, {900, 72}).Sliced(),
                    Picture("imaLoadingRender", "ui/bar_loading_fill", {}, {872, 48})
                        .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left)
                        .Keep(out.loadingBar),
                })
                .Keep(out.loading),
            Group("objLogoGame")
                .Hidden()
                .With({
                    Picture("logo", "title/logo", {0, 220}),
                    IconPress("buPlay", "ui/button_gold", {0, -300}, "icons/play",
                              Words::Of(t, "menu.play"))
                        .Keep(out.play),
                })
                .Keep(out.title),
            Press("buSetting", "ui/button_round", {810, 400})
                .With({Picture("icon", "icons/settings", {0, 4}, {96, 96})})
                .Keep(out.settings),
            // The host application's pages.
            Group("SAHNGXAIN", {-730, 400})
                .With({
                    Press("buGnegDuo", "ui/button_round", {-80, 0})
                        .With({Picture("icon", "icons/more_games", {0, 4}, {96, 96})})
                        .Keep(out.moreGames),
                    Label("txtGnegDuo", Words::Of(t, "menu.more_games"), {-80, -92}, {200, 40},
                          kSmallSize),
                    Press("buYINSI", "ui/button_round", {80, 0})
                        .With({Picture("icon", "icons/about", {0, 4}, {96, 96})})
                        .Keep(out.privacy),
                    Label("txtYINSI", Words::Of(t, "menu.privacy"), {80, -92}, {200, 40},
                          kSmallSize),
                })
                .Keep(out.host),
            Label("txtVersion", std::move(version), {760, -480}, {240, 40}, kSmallSize)
                .Align(engine::HorizontalAlign::Right),
            Group("objQuit", {}, screen)
                .Hidden()
                .With({
                    Dim(),
                    // The two answers side by side, each clear of the other and of the
                    // board's edge.
                    Board("board", "ui/board_small", {880, 520}),
                    Picture("paper", "ui/board_paper", {0, 70}, {640, 200}).Sliced(),
                    Label("txtQuestion", Words::Of(t, "menu.quit_question"), {0, 70}, {580, 160},
                          kTitleSize * 0.75f)
                        .Ink(kInk, 0.0f),
                    Press("buQuitNo", "ui/button_wood", {-200, -125})
                        .Caption(Words::Of(t, "menu.keep_playing"), kButtonSize, white)
                        .Keep(out.quitNo),
                    Press("buQuitYes", "ui/button_red", {200, -125})
                        .Caption(Words::Of(t, "menu.quit"), kButtonSize, white)
                        .Keep(out.quitYes),
                })
                .Keep(out.quit),
        });
}

}  // namespace game

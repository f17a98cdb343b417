/*
 * Builds the about popup from a table of nodes, fills it from the catalogue's game record and
 * answers its three buttons. Create makes the hidden tree and attaches the component, Awake binds
 * the buttons, and Start puts in the logo and the address text. The game record may be absent, so
 * both places that read it check for null first.
 */
#include "game/screens/popups/AboutPopup.h"

#include "engine/resources/Resources.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/TableWords.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/texts/TextTable.h"

namespace game {

engine::GameObject& AboutPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    TextTable& t = services.texts();
    const engine::Color white = engine::Color::White();
    Widgets widgets;
    // Building the tree fills `widgets`, so the component, which keeps its own copy of them, can
    // be added only afterwards.
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("about_us")
            .Hidden()
            .With({
                Dim(),
                Board("board", "ui/board_small", {860, 620}),
                Ribbon("title", "ui/ribbon_gray", {0, 310}, Words::Of(t, "about.title"), 600.0f),
                Picture("imaLogo", "title/logo_small", {0, 170}).Keep(widgets.logo),
                Picture("paper", "ui/board_paper", {0, -10}, {720, 150}).Sliced(),
                Label("txtContent", "", {0, -10}, {680, 130}, kSmallSize)
                    .Ink(kInk, 0.0f)
                    .Wrapped()
                    .Keep(widgets.content),
                Press("buBack", "ui/button_close", {380, 270}).Keep(widgets.back),
                IconPress("buResetGame", "ui/button_red", {-190, -200}, "icons/reset",
                          Words::Of(t, "about.reset"), white)
                    .Keep(widgets.resetGame),
                IconPress("buMoregame", "ui/button_wood", {190, -200}, "icons/more_games",
                          Words::Of(t, "about.more"), white)
                    .Keep(widgets.moreGames),
            }));
    root.AddComponent<AboutPopup>(services, widgets);
    return root;
}

void AboutPopup::Awake() {
    Bind(*widgets_.back);
    Bind(*widgets_.resetGame);
    Bind(*widgets_.moreGames);
    // The first key button is the one for going back, the second the one for confirming: Enter
    // stands for more games, not for the reset.
    SetKeys(widgets_.back.Get(), widgets_.moreGames.Get());
}

void AboutPopup::Start() {
    const InfoGame* info = services().gameCatalogue().GameInfo();
    // Without a game record the popup keeps the table's logo and an empty text.
    if (!info) return;
    // A logo that fails to load leaves the table's picture in place. The native size is taken
    // after the sprite is set, since it comes from the new picture.
    if (auto logo = engine::Resources::Load<engine::Sprite>(info->sprLogoPNG)) {
        widgets_.logo->SetSprite(logo);
        widgets_.logo->SetNativeSize();
    }
    // The values fill the sentence in the order given, address first and mail second, so the
    // wording in the text table has to match that order.
    ui::TableWords::Say(*widgets_.content, ui::Words::Of(services().texts(), "about.address",
                                                         {info->strAddress, info->strEmailReport}));
}

void AboutPopup::Pressed(engine::Button& button) {
    if (&button == widgets_.back.Get()) {
        Sound(SOUND::ui_click_back);
        Hide();
    } else if (&button == widgets_.resetGame.Get()) {
        Sound(SOUND::ui_click_next);
        // Nothing is reset here: this only brings up the notice, and the about popup is not
        // hidden.
        services().notices().Tell(NoticePopup::NOTE::reset_game);
    } else if (&button == widgets_.moreGames.Get()) {
        Sound(SOUND::ui_click_next);
        if (const InfoGame* info = services().gameCatalogue().GameInfo())
            services().links().Open(info->strLinkMoreGame);
    }
}

}  // namespace game

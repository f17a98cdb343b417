#include "game/screens/popups/AboutPopup.h"

#include "engine/resources/Resources.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::GameObject& AboutPopup::Create(engine::Transform& canvas) {
    using namespace ui;
    const engine::Color white = engine::Color::White();
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("about_us")
                     .Hidden()
                     .With({
                         Dim(),
                         Board("board", "ui/board_small", {860, 620}),
                         Ribbon("title", "ui/ribbon_gray", {0, 310}, "关于", 600.0f),
                         Picture("imaLogo", "title/logo_small", {0, 170}),
                         Picture("paper", "ui/board_paper", {0, -10}, {720, 150}).Sliced(),
                         Label("txtContent", "", {0, -10}, {680, 130}, kSmallSize + 2.0f)
                             .Ink(kInk, 0.0f)
                             .Wrapped(),
                         Press("buBack", "ui/button_close", {380, 270}),
                         IconPress("buResetGame", "ui/button_red", {-190, -200}, "icons/reset",
                                   "重置", white),
                         IconPress("buMoregame", "ui/button_wood", {190, -200}, "icons/more_games",
                                   "更多", white),
                     }));
    root.AddComponent<AboutPopup>();
    return root;
}

void AboutPopup::Awake() {
    buBack = BindButton("buBack");
    buResetGame = BindButton("buResetGame");
    buMoregame = BindButton("buMoregame");
    txtContent = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtContent");
    imaLogo = ui::UiBuilder::Find<engine::Image>(gameObject(), "imaLogo");
    SetKeys(buBack.Get(), buMoregame.Get());
}

void AboutPopup::Start() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const InfoGame* info = data ? data->GAME_INFO() : nullptr;
    if (!info) return;
    if (imaLogo) {
        if (auto logo = engine::Resources::Load<engine::Sprite>(info->sprLogoPNG)) {
            imaLogo->SetSprite(logo);
            imaLogo->SetNativeSize();
        }
    }
    if (txtContent) {
        txtContent->SetText("Add: " + info->strAddress + "\n Email: " + info->strEmailReport);
    }
}

void AboutPopup::SetButton(engine::Button& _bu) {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager) return;
    if (&_bu == buBack.Get()) {
        Sound(SOUND::ui_click_back);
        Hide();
    } else if (&_bu == buResetGame.Get()) {
        Sound(SOUND::ui_click_next);
        manager->Show(POP_UP::note);
        NoticePopup::SetNote(NoteId(vocab::NoticePopup::NOTE::reset_game));
    } else if (&_bu == buMoregame.Get()) {
        Sound(SOUND::ui_click_next);
        PlayerProgress* data = PlayerProgress::Instance.Get();
        if (data && data->GAME_INFO()) manager->LoadLink(data->GAME_INFO()->strLinkMoreGame);
    }
}

}  // namespace game

#include "game/screens/popups/NoticePopup.h"

#include <string>

#include "game/progress/GameReset.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/ui/PressedLook.h"
#include "game/screens/ui/TableWords.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/texts/TextTable.h"

namespace game {
engine::GameObject& NoticePopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    TextTable& t = services.texts();
    Widgets widgets;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("note").Hidden().With({
            Dim(),
            Board("board", "ui/board_small", {780, 640}, {0, -90}),
            Ribbon("title", "ui/ribbon_gray", {0, 230}, Words::Of(t, "notice.title"), 600.0f),
            Picture("paper", "ui/board_paper", {0, -20}, {620, 260}).Sliced(),
            Label("txtContent", "", {0, -20}, {560, 220}, kBodySize)
                .Ink(kInk, 0.0f)
                .Wrapped()
                .Keep(widgets.content),
            Press("buBack", "ui/button_close", {360, 215}).Keep(widgets.back),
            Press("buDone", "ui/button_gold", {0, kClosingRowY})
                .Caption(Words::Of(t, "notice.ok"))
                .Keep(widgets.done),
        }));
    root.AddComponent<NoticePopup>(services, widgets);
    return root;
}

std::string_view NoticePopup::TextKey(NOTE note) {
    switch (note) {
        case NOTE::no_gem:
            return "notice.no_gem";
        case NOTE::reset_game:
            return "notice.reset_game";
        case NOTE::no_enought_star:
            return "notice.no_star_unlock";
        case NOTE::no_enought_star_to_upgrade:
            return "notice.no_star_upgrade";
        case NOTE::save_failed:
            return "notice.save_failed";
        case NOTE::save_kept_aside:
            return "notice.save_kept_aside";
    }
    return {};
}

void NoticePopup::Awake() {
    Bind(*widgets_.back);
    Bind(*widgets_.done);
    SetKeys(widgets_.back.Get(), widgets_.done.Get());
}

void NoticePopup::Tell(NOTE note, std::string_view detail) {
    services().popups().Show(POP_UP::note);
    widgets_.back->gameObject().SetActive(true);
    told_ = note;
    confirmed_ = nullptr;
    // The save's notices end with a file's name and folder ({0}), long words that do not wrap:
    // the words shrink from the body size to hold them (SaveNewsTeller breaks the folder into
    // lines).
    ui::TableWords::Say(
        *widgets_.content,
        ui::Words::Of(services().texts(), std::string(TextKey(note)), {std::string(detail)}));
    // Confirming a reset loses everything: its button says so in red.
    ui::PressedLook::Dress(widgets_.done->gameObject(),
                           note == NOTE::reset_game ? "ui/button_red" : "ui/button_gold");
}

void NoticePopup::Tell(ui::Words words, std::function<void()> confirmed) {
    services().popups().Show(POP_UP::note);
    widgets_.back->gameObject().SetActive(true);
    told_.reset();
    confirmed_ = std::move(confirmed);
    ui::TableWords::Say(*widgets_.content, std::move(words));
    ui::PressedLook::Dress(widgets_.done->gameObject(), "ui/button_gold");
}

void NoticePopup::Pressed(engine::Button& button) {
    if (&button == widgets_.back.Get()) {
        Sound(SOUND::ui_click_back);
        Hide();
        return;
    }
    if (&button != widgets_.done.Get()) return;
    Sound(SOUND::ui_click_next);
    if (told_ == NOTE::no_gem) {
        services().popups().Show(POP_UP::shop);
    } else if (told_ == NOTE::reset_game) {
        services().reset().Reset();
        services().scenes().ChangeTo(vocab::SceneChanger::SCENE::Menu);
    } else if (std::function<void()> confirmed = std::move(confirmed_)) {
        confirmed();
    }
    Hide();
}

}  // namespace game

/*
 * Shows a short notice and acts on its confirmation. Tell records which notice is up in told_, and
 * Pressed reads it to choose what the confirm button does, so one popup serves every notice.
 */
#include "game/screens/popups/NoticePopup.h"

#include <string>

#include "game/progress/GameReset.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/ui/PressedLook.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"

namespace game {

engine::GameObject& NoticePopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    Widgets widgets;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("note").Hidden().With({
            Dim(),
            Board("board", "ui/board_small", {780, 500}),
            Ribbon("title", "ui/ribbon_gray", {0, 250}, "提示", 600.0f),
            Picture("paper", "ui/board_paper", {0, 40}, {620, 220}).Sliced(),
            Label("txtContent", "", {0, 40}, {560, 180}, kBodySize)
                .Ink(kInk, 0.0f)
                .Wrapped()
                .Keep(widgets.content),
            Press("buBack", "ui/button_close", {350, 210}).Keep(widgets.back),
            Press("buDone", "ui/button_gold", {0, -160}).Caption("确定").Keep(widgets.done),
        }));
    root.AddComponent<NoticePopup>(services, widgets);
    return root;
}

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// new notice without words. A value outside the enum gives an empty text.
std::string_view NoticePopup::TextOf(NOTE note) {
    switch (note) {
        case NOTE::no_gem:
            return "你没有足够的宝石. \n ";
        case NOTE::reset_game:
            return "您将丢失所有数据! \n ";
        case NOTE::no_enought_star:
            return "你没有足够的星星来解锁它!";
        case NOTE::no_enought_star_to_upgrade:
            return "你没有足够的星星来升级!";
    }
    return {};
}

void NoticePopup::Awake() {
    Bind(*widgets_.back);
    Bind(*widgets_.done);
    // Backing out closes the notice; confirming takes the same path as buDone.
    SetKeys(widgets_.back.Get(), widgets_.done.Get());
}

// Words, button art and told_ are all set again on each call, so nothing of the previous notice
// stays, such as the red button of a reset.
void NoticePopup::Tell(NOTE note) {
    services().popups().Show(POP_UP::note);
    widgets_.back->gameObject().SetActive(true);
    told_ = note;
    widgets_.content->SetText(std::string(TextOf(note)));
    // Confirming a reset loses everything: its button says so in red.
    ui::PressedLook::Dress(widgets_.done->gameObject(),
                           note == NOTE::reset_game ? "ui/button_red" : "ui/button_gold");
}

void NoticePopup::Pressed(engine::Button& button) {
    if (&button == widgets_.back.Get()) {
        Sound(SOUND::ui_click_back);
        Hide();
        return;
    }
    // From here on only the confirm button counts.
    if (&button != widgets_.done.Get()) return;
    Sound(SOUND::ui_click_next);
    if (told_ == NOTE::no_gem) {
        services().popups().Show(POP_UP::shop);
    } else if (told_ == NOTE::reset_game) {
        // The reset comes before the scene change, so the menu is entered with the progress
        // already reset.
        services().reset().Reset();
        services().scenes().ChangeTo(vocab::SceneChanger::SCENE::Menu);
    }
    // Reached by every confirmed notice; the two about stars have no other effect.
    Hide();
}

}  // namespace game

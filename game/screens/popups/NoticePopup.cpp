#include "game/screens/popups/NoticePopup.h"

#include "engine/core/World.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/PressedLook.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::Ref<NoticePopup> NoticePopup::Instance;
std::string NoticePopup::NOTE_CONTENT;

engine::GameObject& NoticePopup::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("note").Hidden().With({
            Dim(),
            Board("board", "ui/board_small", {780, 500}),
            Ribbon("title", "ui/ribbon_gray", {0, 250}, "提示", 600.0f),
            Picture("paper", "ui/board_paper", {0, 40}, {620, 220}).Sliced(),
            Label("txtContent", "", {0, 40}, {560, 180}, kBodySize).Ink(kInk, 0.0f).Wrapped(),
            Press("buBack", "ui/button_close", {350, 210}),
            Press("buDone", "ui/button_gold", {0, -160}).Caption("确定"),
        }));
    root.AddComponent<NoticePopup>();
    return root;
}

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

void NoticePopup::SetNote(std::string_view _id) {
    NoticePopup* self = Instance.Get();
    if (!self) return;
    if (self->buBack) self->buBack->gameObject().SetActive(true);
    NOTE_CONTENT = std::string(_id);
    std::optional<NOTE> note = EnumFromName<NOTE>(_id);
    if (!note) return;
    if (self->txtContent) self->txtContent->SetText(std::string(TextOf(*note)));
    // Confirming a reset loses everything: its button says so in red.
    if (self->buDone) {
        ui::PressedLook::Dress(self->buDone->gameObject(),
                               *note == NOTE::reset_game ? "ui/button_red" : "ui/button_gold");
    }
}

void NoticePopup::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    buBack = BindButton("buBack");
    buDone = BindButton("buDone");
    txtContent = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtContent");
    SetKeys(buBack.Get(), buDone.Get());
}

void NoticePopup::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void NoticePopup::SetButton(engine::Button& _bu) {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager) return;
    if (&_bu == buBack.Get()) {
        Sound(SOUND::ui_click_back);
        Hide();
        return;
    }
    if (&_bu != buDone.Get()) return;
    Sound(SOUND::ui_click_next);
    if (NOTE_CONTENT == NoteId(NOTE::no_gem)) {
        manager->Show(POP_UP::shop);
    } else if (NOTE_CONTENT == NoteId(NOTE::reset_game)) {
        if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->ResetGame();
    }
    Hide();
}

}  // namespace game

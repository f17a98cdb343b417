/*
 * Builds a plain popup from a title and a line of words, with one button that closes it. Create
 * can serve different popup kinds: the kind names the root object and is passed to the component's
 * constructor.
 */
#include "game/screens/popups/FramePopup.h"

#include "game/foundation/EnumNames.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::GameObject& FramePopup::Create(engine::Transform& canvas, POP_UP popup, std::string title,
                                       std::string words) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group(std::string(EnumName(popup)))
            .Hidden()
            .With({
                Dim(),
                Board("board", "ui/board_large", {1200, 800}),
                Ribbon("title", "ui/board_title", {0, 390}, std::move(title)),
                Label("txtContent", std::move(words), {0, 0}, {900, 200}, kButtonSize).Wrapped(),
                Press("buBack", "ui/button_close", {540, 340}),
            }));
    root.AddComponent<FramePopup>(popup);
    return root;
}

void FramePopup::Awake() {
    buBack = BindButton("buBack");
    // The same button answers both keys, since closing is the only thing this popup can do.
    SetKeys(buBack.Get(), buBack.Get());
}

void FramePopup::SetButton(engine::Button& button) {
    if (&button != buBack.Get()) return;
    Sound(SOUND::ui_click_back);
    Hide();
}

}  // namespace game

#pragma once
// The notice popup: why an action was refused (not enough gems, not enough stars) or the
// question before the game is reset. Callers show the popup, then hand it the notice's name.
// Confirming a shortage of gems opens the gem shop; confirming the reset resets the game;
// closing it does nothing else.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"

namespace game {

class NoticePopup final : public UiPopup {
public:
    using NOTE = vocab::NoticePopup::NOTE;

    static engine::GameObject& Create(engine::Transform& canvas);
    // Fills the popup with the notice whose NOTE member is named `_id`; an unknown name leaves
    // the text as it was.
    static void SetNote(std::string_view _id);
    // The words of a notice.
    [[nodiscard]] static std::string_view TextOf(NOTE note);

    NoticePopup() : UiPopup(POP_UP::note) {}

    void Awake() override;
    void OnDestroy() override;
    void SetButton(engine::Button& _bu) override;

    static engine::Ref<NoticePopup> Instance;
    // The name of the notice now shown.
    static std::string NOTE_CONTENT;

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buDone;
    engine::Ref<engine::Text> txtContent;
};

}  // namespace game

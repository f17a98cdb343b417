#pragma once
// The notice popup: why an action was refused (not enough gems, not enough stars), the
// question before the game is reset, or what became of the save (it failed, or an unreadable
// one was kept aside), with where the file is. Confirming a shortage of gems opens the gem shop;
// confirming the reset resets the game; closing it does nothing else. A screen may also tell
// words of its own with what confirming them does (the armory's warning of a gun without
// ammunition leads to its ammunition).
//
//   services.notices().Tell(NoticePopup::NOTE::no_gem);

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"
#include "game/screens/ui/Words.h"

namespace game {

class NoticePopup final : public UiPopup {
public:
    using NOTE = vocab::NoticePopup::NOTE;

    struct Widgets {
        engine::Ref<engine::Text> content;
        engine::Ref<engine::Button> back;
        engine::Ref<engine::Button> done;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);
    // The text key of a notice's words.
    [[nodiscard]] static std::string_view TextKey(NOTE note);

    NoticePopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::note), widgets_(widgets) {}

    void Awake() override;
    void Pressed(engine::Button& button) override;

    // Shows the popup over the others with the notice's words, and `detail` below them.
    void Tell(NOTE note, std::string_view detail = {});
    // Shows the popup with `words`; confirming runs `confirmed` (if any) and closes it.
    void Tell(ui::Words words, std::function<void()> confirmed);

private:
    Widgets widgets_;
    std::optional<NOTE> told_;  // the notice now shown, if it is one of the game's
    std::function<void()> confirmed_;
};

}  // namespace game

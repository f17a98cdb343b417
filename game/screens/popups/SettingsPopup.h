#pragma once
// The settings popup: the music and sound switches (kept across runs by their players), the
// The settings popup: the music and sound switches (kept across runs by their players), the
// reduce-motion switch (kept by the motion setting), the language switch (中文 / English: the
// table of texts keeps the choice; the screen on view speaks it at once) and the outward links:
// the community page, the store page, the bug-report mail, the about popup and more games.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"

namespace game {

class SettingsPopup final : public UiPopup {
public:
    // A switch: its button, its face, its words and its on/off picture.
    struct Switch {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> caption;
        engine::Ref<engine::Image> picture;
    };
    // The language switch: its button and the names of the two languages.
    struct LanguageSwitch {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> chinese;
        engine::Ref<engine::Text> english;
    };
    struct Widgets {
        engine::Ref<engine::Button> back;
        Switch music;
        Switch sound;
        Switch motion;
        LanguageSwitch language;
        engine::Ref<engine::Button> facebook;
        engine::Ref<engine::Button> likeUs;
        engine::Ref<engine::Button> report;
        engine::Ref<engine::Button> about;
        engine::Ref<engine::Button> moreGames;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    SettingsPopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::setting), widgets_(widgets) {}

    void Awake() override;
    void OnEnable() override;
    void Pressed(engine::Button& button) override;

private:
    // Shows each switch as it stands: a grey "MUSIC OFF" or a white "MUSIC ON", the motion
    // switch white while the screen is calmed, and the language spoken in gold.
    void ShowSwitches();

private:
    Widgets widgets_;
};

}  // namespace game

#pragma once
// A screen of the scene flow that offers only its ways on: a title, a line that says where the
// player stands, a back button and the buttons that lead further (to another scene, a popup or
// the bug-report mail). The level map, the armory and the upgrade screen stand so until their
// own screens are built, so the flow never ends in a dead end.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/TheUiManager.h"
#include "game/screens/UiScreen.h"

namespace game {

class WaypointScreen final : public UiScreen {
public:
    using SCENE = TheUiManager::SCENE;
    using POP_UP = TheUiManager::POP_UP;

    struct Way {
        // A wooden button named `name` with an icon (none: words only) and its words.
        static Way Button(std::string name, std::string caption, std::string icon, engine::Vec2 at);
        Way To(SCENE target) &&;
        Way Opens(POP_UP target) &&;
        Way Mails() &&;
        Way Sounds(SOUND click) &&;
        Way Face(std::string picture) &&;
        // Done before the way is taken (the level map picks the level to play).
        Way Before(std::function<void()> action) &&;

        std::string button;  // the button's name, as the finished screen names it
        std::string caption;
        std::string icon;
        engine::Vec2 at;
        SOUND sound = SOUND::ui_click_next;
        std::optional<SCENE> scene;
        std::optional<POP_UP> popup;
        bool mail = false;
        std::string sprite = "ui/button_wood";
        std::function<void()> before;
    };

    struct Design {
        std::string controller;  // the object's name: the finished screen's controller
        std::string title;
        std::string backdrop;
        std::vector<Way> ways;
        std::string back;     // the way Esc takes
        std::string confirm;  // the way Enter takes
        bool gemCounter = false;
        // What the line under the title says, asked each time the screen starts.
        std::function<std::string()> where;
    };

    static void BuildScene(Design design);

    explicit WaypointScreen(Design design) : design_(std::move(design)) {}

    void Start() override;
    void SetButton(engine::Button& button) override;

private:
    Design design_;
    std::vector<engine::Ref<engine::Button>> buttons_;  // one per way, in order
    engine::Ref<engine::Text> txtWhere_;
};

}  // namespace game

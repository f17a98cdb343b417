#pragma once
// The menu's look, as a table: the dusk backdrop, the loading bar low in the middle, the title
// with the play button (hidden until the bar is full), the settings in the top right corner,
// the host application's pages in the top left one, the version in the bottom right corner,
// and the question before quitting, hidden over everything.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/ui/UiNode.h"
#include "game/texts/TextTable.h"

namespace game {

class MenuLayout {
public:
    static constexpr const char* kController = "MainCode_Menu";

    // What the menu works with, as the table builds it.
    struct Widgets {
        engine::Ref<engine::GameObject> loading;
        engine::Ref<engine::Image> loadingBar;
        engine::Ref<engine::GameObject> title;
        engine::Ref<engine::Button> play;
        engine::Ref<engine::Button> settings;
        engine::Ref<engine::GameObject> host;  // the host application's pages
        engine::Ref<engine::Button> moreGames;
        engine::Ref<engine::Button> privacy;
        engine::Ref<engine::GameObject> quit;  // the question before quitting
        engine::Ref<engine::Button> quitNo;
        engine::Ref<engine::Button> quitYes;
    };

    // The whole menu; `version` is the program's.
    [[nodiscard]] static ui::UiNode Screen(TextTable& t, std::string version, Widgets& out);
};

}  // namespace game

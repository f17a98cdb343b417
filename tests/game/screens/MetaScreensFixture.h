#pragma once
// The level map, the upgrade screen and the check-in calendar as the program builds them, in
// a headless world, for a player whose progress a test sets before the screen opens. Buttons
// are pressed as a script's `press NAME` presses them (GameFixture::Press).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {

class MetaScreens : public ScreensFixture {
public:
    using SOUND = vocab::SoundPlayer::SOUND;

    MetaScreens();

    // Levels won, one entry of stars per level in order; and today's check-in already claimed,
    // so the map opens without the calendar.
    void Seed(std::vector<int> stars);
    // Opens a scene and lets the map's check-in moment pass.
    void Open(SCENE scene);

    // Drags the finger from one canvas point to another (reference pixels from the centre).
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Wheel(float notches);

    // The screen now showing, and things on it.
    [[nodiscard]] engine::GameObject& Screen();
    template <class T>
    [[nodiscard]] T* OnScreen(std::string_view path) {
        return testing_support::WidgetFinder::Find<T>(Screen(), path);
    }
    [[nodiscard]] engine::GameObject* ObjectOnScreen(std::string_view path) {
        return testing_support::WidgetFinder::FindObject(Screen(), path);
    }
    [[nodiscard]] std::string TextOnScreen(std::string_view path);
    [[nodiscard]] engine::GameObject& Popup(POP_UP popup) { return *ui().PopupObject(popup); }
    [[nodiscard]] std::string TextOnPopup(POP_UP popup, std::string_view path);
    [[nodiscard]] bool Shows(engine::GameObject* object) const {
        return object && object->activeInHierarchy();
    }
    // The sounds heard since the last call (called alone, it forgets them).
    std::vector<SOUND> Heard();
};

}  // namespace game

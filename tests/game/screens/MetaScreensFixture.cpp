/*
 * Starts a game with its real scenes and then plays the user's part, injecting finger and wheel
 * input and stepping the world so that it is taken in. The constructor registers the scenes and
 * starts the game; Seed then sets the progress, and Open enters a scene, so Seed comes first. The
 * remaining methods read back texts and sounds.
 */
#include "tests/game/screens/MetaScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/GameplayScene.h"
#include "game/screens/ScreenScenes.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

// A canvas point (reference pixels, y up, from the centre) on the screen.
engine::Vec2 ScreenPoint(engine::Vec2 canvas) {
    // Canvas y grows upwards and screen y downwards, hence the minus. In a 960 by 540 area at the
    // origin with scale 0.5, canvas (100, 50) becomes (530, 245).
    engine::Rect area = engine::Screen::gameArea();
    float scale = engine::Letterbox::Scale(area);
    return {area.x + area.w * 0.5f + canvas.x * scale, area.y + area.h * 0.5f - canvas.y * scale};
}

}  // namespace

MetaScreens::MetaScreens() {
    DesignerData::Register(GameFixture::Data());
    content::GameplayScene::Register(services(), *GameFixture::Data());
    ScreenScenes::Register(services());
    Start();
}

void MetaScreens::Seed(std::vector<int> stars) {
    PlayerData& data = player();
    data.LIST_STAR = std::move(stars);
    const engine::Date today = engine::App::Today();
    data.iCheckInYear = today.year;
    data.iCheckInMonth = today.month;
    data.iCheckInDay = today.day;
}

void MetaScreens::Open(SCENE scene) {
    GoTo(scene);
    world.StepSeconds(0.5);
    ClearSounds();
}

void MetaScreens::Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::Input::InjectFingerDown(ScreenPoint(from));
    world.Step();
    constexpr int kSteps = 6;
    // Counting from 1 to 6 makes the last move land on the end point, so the release adds no
    // travel: a drag from 0 to 60 moves to 10, 20 and so on up to 60.
    for (int i = 1; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        engine::Input::InjectFingerMove(ScreenPoint(from + (to - from) * t));
        world.Step();
    }
    engine::Input::InjectFingerUp(ScreenPoint(to));
    world.Step();
}

void MetaScreens::Wheel(float notches) {
    engine::Input::InjectWheel({0.0f, notches});
    world.Step();
}

engine::GameObject& MetaScreens::Screen() {
    return keys().CurrentScreen()->gameObject();
}

std::string MetaScreens::TextOnScreen(std::string_view path) {
    engine::Text* text = OnScreen<engine::Text>(path);
    // A missing text yields a message with its path, so a comparison fails readably instead of
    // following a null pointer.
    return text ? text->text() : "(no text " + std::string(path) + ")";
}

std::string MetaScreens::TextOnPopup(POP_UP popup, std::string_view path) {
    engine::Text* text = testing_support::WidgetFinder::Find<engine::Text>(Popup(popup), path);
    return text ? text->text() : "(no text " + std::string(path) + ")";
}

std::vector<MetaScreens::SOUND> MetaScreens::Heard() {
    std::vector<SOUND> heard = Sounds();
    ClearSounds();
    return heard;
}

}  // namespace game

/*
 * Records what the static event hub posts while a test runs and drives the game through scene
 * changes and key presses. The constructor subscribes three handlers that fill popupEvents and
 * newScenes, and the destructor takes them off again. GoTo and PressKey step the world themselves,
 * so their effects are complete when they return. The corner check works on screen rectangles and
 * leaves out buttons scrolled out of their list.
 */
#include "tests/game/screens/ScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"

namespace game {

ScreensFixture::ScreensFixture(testing_support::TestWorld::Options options,
                               const StandInChoice& standIns, PlatformKits kits)
    : GameFixture(options, standIns, std::move(kits)) {
    // Subscribed before Start, so events posted while the game starts are recorded too.
    EventHub::OnShowPopup.Subscribe(this, &ScreensFixture::HandleShowPopup);
    EventHub::OnHidePopup.Subscribe(this, &ScreensFixture::HandleHidePopup);
    EventHub::OnStartNewScene.Subscribe(this, &ScreensFixture::HandleStartNewScene);
}

ScreensFixture::~ScreensFixture() {
    // The hub outlives the fixture; a handler left behind would be called on a destroyed object by
    // the next test.
    EventHub::OnShowPopup.Unsubscribe(this, &ScreensFixture::HandleShowPopup);
    EventHub::OnHidePopup.Unsubscribe(this, &ScreensFixture::HandleHidePopup);
    EventHub::OnStartNewScene.Unsubscribe(this, &ScreensFixture::HandleStartNewScene);
}

void ScreensFixture::RegisterBareScenes(std::initializer_list<SCENE> scenes) {
    for (SCENE scene : scenes)
        engine::SceneManager::Register(std::string(SceneName(scene)), [] {});
}

void ScreensFixture::GoTo(SCENE scene) {
    scenes().ChangeTo(scene);
    // The world must run past the swap and the clearing of the fade, or the checks below would see
    // the old scene or the fade.
    world.StepSeconds(kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneName(scene));
    EXPECT_FALSE(ui().IsShowing(POP_UP::loading));
}

void ScreensFixture::PressKey(engine::Key key) {
    engine::Input::InjectKey(key, true);
    world.Step();
    // The release gets a frame of its own, so a second call with the same key counts as a new
    // press.
    engine::Input::InjectKey(key, false);
    world.Step();
}

namespace {

// A button in a list that is scrolled out of the list's view is not on the screen.
bool ScrolledAway(const engine::Button& button, engine::Rect bounds) {
    for (engine::Transform* t = button.transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<engine::ScrollView>()) continue;
        auto* view = t->gameObject().GetComponent<engine::UiElement>();
        // The button's centre decides: one that is half cut off by the list still counts as
        // visible and is checked.
        if (view && !view->screenBounds().Contains(bounds.center())) return true;
    }
    return false;
}

}  // namespace

void ScreensFixture::ExpectButtonsClearOfTheCorners(engine::GameObject& root) {
    // How far from the screen's edges a button must stay, in canvas pixels.
    constexpr float kSafeMargin = 60.0f;
    const engine::Rect area = engine::Screen::gameArea();
    // The margin is scaled to the screen: at a scale of 0.5, 60 canvas pixels are 30 screen
    // pixels.
    const float margin = kSafeMargin * engine::Letterbox::Scale(area);
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    // Without any button the loop would check nothing and pass.
    EXPECT_FALSE(buttons.empty());
    for (engine::Button* button : buttons) {
        engine::Rect r = button->gameObject().GetComponent<engine::UiElement>()->screenBounds();
        if (ScrolledAway(*button, r)) continue;
        const std::string& name = button->gameObject().name();
        EXPECT_GE(r.x, area.x + margin) << name;
        EXPECT_LE(r.right(), area.right() - margin) << name;
        EXPECT_GE(r.y, area.y + margin) << name;
        EXPECT_LE(r.bottom(), area.bottom() - margin) << name;
    }
}

}  // namespace game

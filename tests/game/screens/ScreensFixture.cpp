#include "tests/game/screens/ScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

ScreensFixture::ScreensFixture(testing_support::TestWorld::Options options,
                               const StandInChoice& services, PlatformKits kits)
    : GameFixture(options, services, std::move(kits)) {
    manager().LINKS.showReward = nullptr;
    manager().LINKS.victoryGemDoubled = nullptr;
    ui().FillLinks();
    TheEventManager::OnShowPopup.Subscribe(this, &ScreensFixture::HandleShowPopup);
    TheEventManager::OnHidePopup.Subscribe(this, &ScreensFixture::HandleHidePopup);
    TheEventManager::OnStartNewScene.Subscribe(this, &ScreensFixture::HandleStartNewScene);
}

ScreensFixture::~ScreensFixture() {
    TheEventManager::OnShowPopup.Unsubscribe(this, &ScreensFixture::HandleShowPopup);
    TheEventManager::OnHidePopup.Unsubscribe(this, &ScreensFixture::HandleHidePopup);
    TheEventManager::OnStartNewScene.Unsubscribe(this, &ScreensFixture::HandleStartNewScene);
}

void ScreensFixture::RegisterBareScenes(std::initializer_list<SCENE> scenes) {
    for (SCENE scene : scenes)
        engine::SceneManager::Register(std::string(SceneName(scene)), [] {});
}

void ScreensFixture::GoTo(SCENE scene) {
    ui().LoadScene(scene);
    world.StepSeconds(kSceneChangeSeconds);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneName(scene));
    EXPECT_FALSE(ui().isShowing(POP_UP::loading));
}

bool ScreensFixture::Tap(std::string_view name, engine::GameObject* root) {
    if (!root) root = ui().TopmostPopup();
    return root && TapIn(world, *root, name);
}

bool ScreensFixture::TapIn(testing_support::TestWorld& world, engine::GameObject& root,
                           std::string_view name) {
    engine::GameObject* object = ui::UiBuilder::FindObject(root, name);
    auto* element = object ? object->GetComponent<engine::UiElement>() : nullptr;
    if (!element || !object->activeInHierarchy()) return false;
    engine::Rect bounds = element->screenBounds();
    engine::Vec2 centre{bounds.x + bounds.w * 0.5f, bounds.y + bounds.h * 0.5f};
    engine::Input::InjectFingerDown(centre);
    world.Step();
    engine::Input::InjectFingerUp(centre);
    world.Step();
    return true;
}

void ScreensFixture::PressKey(engine::Key key) {
    engine::Input::InjectKey(key, true);
    world.Step();
    engine::Input::InjectKey(key, false);
    world.Step();
}

}  // namespace game

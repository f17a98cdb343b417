// Scenes: building by name, changing at the end of the frame, persistent objects.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::SceneManager;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// The scene builders below reach the journal through the fixture when a scene is built, so hooks
// from both scenes land in one list and their order can be compared.
struct SceneTest : ::testing::Test {
    TestWorld world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    void SetUp() override {
        SceneManager::Register("Menu", [this] {
            // Updates are left out of the journal, so its last entry is a life-cycle hook however
            // many frames run.
            engine::CreateGameObject("menu").AddComponent<Recorder>(journal, false);
        });
        SceneManager::Register("Gameplay", [this] {
            engine::CreateGameObject("battle").AddComponent<Recorder>(journal, false);
        });
        // Loads at once, without waiting for a frame to end, so each test begins with "Menu"
        // already active.
        world.engine().LoadSceneNow("Menu");
    }
};

TEST_F(SceneTest, LoadSceneWaitsForTheEndOfTheFrame) {
    struct Loader : engine::Component {
        // Asked for in the middle of a frame, from an object of the very scene that is to go. The
        // change must wait until no update is running on it.
        void Update() override { SceneManager::LoadScene("Gameplay"); }
    };
    GameObject::Find("menu")->AddComponent<Loader>();
    world.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(GameObject::Find("menu"), nullptr);
    ASSERT_NE(GameObject::Find("battle"), nullptr);
    auto it = std::find(journal->begin(), journal->end(), "menu:OnDestroy");
    ASSERT_NE(it, journal->end());
    EXPECT_LT(it - journal->begin(),
              std::find(journal->begin(), journal->end(), "battle:Awake") - journal->begin())
        << "the old scene goes before the new one wakes";
}

TEST_F(SceneTest, PersistentObjectsSurviveTheChangeWithTheirChildren) {
    GameObject& manager = engine::CreateGameObject("manager");
    // Only the parent is marked to persist; the child has to survive through its place in the
    // hierarchy.
    engine::CreateGameObject("manager child", &manager.transform());
    engine::DontDestroyOnLoad(&manager);
    SceneManager::LoadScene("Gameplay");
    world.Step();
    EXPECT_NE(GameObject::Find("manager"), nullptr);
    EXPECT_NE(GameObject::Find("manager child"), nullptr);
    EXPECT_EQ(GameObject::Find("menu"), nullptr);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // The frame is stepped to show that the refused request was not queued for its end either.
    world.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(world.log().Contains("no scene is called \"Nowhere\""));
}

// The scene is built at the end of the first frame, after that frame's starts, so its objects wake
// and are enabled there. Start comes with the second frame.
TEST_F(SceneTest, NewSceneObjectsStartOnTheNextFrame) {
    SceneManager::LoadScene("Gameplay");
    world.Step();
    EXPECT_EQ(journal->back(), "battle:OnEnable");
    world.Step();
    EXPECT_EQ(journal->back(), "battle:Start");
}

}  // namespace

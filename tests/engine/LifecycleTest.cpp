// The order in which the engine calls component hooks.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// Hangs Recorder components on objects, which write "name:Hook" lines into one shared journal, and
// compares the journal with the expected order of calls. Checks made before world.Step() show
// which hooks run at once, such as Awake and OnEnable; checks after it show what waits for a
// frame, such as Start, the updates and destruction. A Recorder made with false as its second
// argument keeps Update and LateUpdate out of the journal but still counts its updates.
struct LifecycleTest : ::testing::Test {
    TestWorld world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // The object is switched on or off inside the build function, before Instantiate wakes
    // anything, so an inactive one gets no hook at all. The function captures `this`, so the
    // prefab must not outlive the fixture.
    engine::Prefab RecorderPrefab(std::string name, bool active = true) {
        return {std::move(name), [this, active](GameObject& go) {
                    go.AddComponent<Recorder>(journal, false);
                    go.SetActive(active);
                }};
    }
};

TEST_F(LifecycleTest, InstantiateRunsAwakeAndOnEnableAtOnceThenStartNextFrame) {
    engine::Instantiate(RecorderPrefab("a"));
    EXPECT_EQ(*journal, (Journal{"a:Awake", "a:OnEnable"}));
    world.Step();
    EXPECT_EQ(*journal, (Journal{"a:Awake", "a:OnEnable", "a:Start"}));
}

TEST_F(LifecycleTest, EveryComponentOfAPrefabWakesBeforeAnyIsEnabled) {
    // The child is built inside the parent's build function and so belongs to the same
    // instantiation. All the Awakes run first, parent before child, which lets an OnEnable rely on
    // the whole prefab being awake.
    engine::Prefab two{"p", [this](GameObject& go) {
                           go.AddComponent<Recorder>(journal, false);
                           auto& child = engine::CreateGameObject("c", &go.transform());
                           child.AddComponent<Recorder>(journal, false);
                       }};
    engine::Instantiate(two);
    EXPECT_EQ(*journal, (Journal{"p:Awake", "c:Awake", "p:OnEnable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveCreationWaitsForActivation) {
    GameObject& go = engine::Instantiate(RecorderPrefab("a", false));
    world.Step(3);
    EXPECT_TRUE(journal->empty());

    // The hooks held back at creation run inside this call; only Start waits for the next step.
    go.SetActive(true);
    EXPECT_EQ(*journal, (Journal{"a:Awake", "a:OnEnable"}));
    world.Step();
    EXPECT_EQ(journal->back(), "a:Start");
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    GameObject& go = engine::CreateGameObject("a");
    auto& r = go.AddComponent<Recorder>(journal);
    world.Step();
    // Off and on again between two frames repeats OnDisable and OnEnable, but not Awake or Start.
    go.SetActive(false);
    go.SetActive(true);
    world.Step();
    EXPECT_EQ(*journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                                 "a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));
    EXPECT_EQ(r.updates, 2);
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain) {
    GameObject& go = engine::CreateGameObject("a");
    auto& r = go.AddComponent<Recorder>(journal, false);
    // Awake and OnEnable have already run when the component was added, so disabling it here comes
    // between OnEnable and Start. The two steps that follow must not use up its Start.
    r.SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(journal->back(), "a:OnDisable");
    r.SetEnabled(true);
    world.Step();
    EXPECT_EQ(journal->back(), "a:Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& go = engine::CreateGameObject("a");
    go.AddComponent<Recorder>(journal, false);
    world.Step();
    // A Ref turns false once its object is gone, whereas `go` must not be touched after the step
    // that destroys it.
    engine::Ref<GameObject> ref(&go);
    engine::Destroy(&go);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    // Destroy itself calls no hook; OnDisable and OnDestroy come within the next step.
    EXPECT_EQ(journal->back(), "a:Start");
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(*journal,
              (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectSkipsOnDisable) {
    GameObject& go = engine::CreateGameObject("a");
    go.AddComponent<Recorder>(journal, false);
    go.SetActive(false);
    // Drops the OnDisable that the deactivation has just written, so a second one from the
    // destruction would show.
    journal->clear();
    engine::Destroy(&go);
    world.Step();
    EXPECT_EQ(*journal, (Journal{"a:OnDestroy"}));
}

TEST_F(LifecycleTest, AnObjectDestroyedDuringAnotherUpdateGetsNoFurtherCalls) {
    // Created first, so its Update runs before the victim's in the same frame.
    GameObject& killer = engine::CreateGameObject("killer");
    GameObject& victim = engine::CreateGameObject("victim");
    auto& k = killer.AddComponent<Recorder>(journal);
    victim.AddComponent<Recorder>(journal);
    world.Step();
    engine::Ref<GameObject> target(&victim);
    k.onUpdate = [&] {
        // The callback stays in place for the last step too, when the victim is gone and the Ref
        // is empty.
        if (target) engine::Destroy(target.Get());
    };
    journal->clear();
    world.Step();
    EXPECT_EQ(*journal, (Journal{"killer:Update", "killer:LateUpdate", "victim:OnDisable",
                                 "victim:OnDestroy"}))
        << "the victim's Update and LateUpdate come after the killer's and are skipped";
    world.Step();
    EXPECT_FALSE(target);
    // One update before the kill, one that does it and one after.
    EXPECT_EQ(k.updates, 3);
}

TEST_F(LifecycleTest, ADuplicateThatDestroysItselfInAwakeNeverStarts) {
    struct Singleton : engine::Component {
        std::shared_ptr<Journal> journal;
        explicit Singleton(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
        void Awake() override {
            // Find returns the first "manager" for both objects, so only the copy sees an address
            // other than its own. Destruction waits for the end of the frame, so the engine must
            // also withhold Start from an object already marked for it.
            if (engine::GameObject::Find("manager") != &gameObject())
                engine::Destroy(&gameObject());
        }
        void Start() override { journal->push_back(gameObject().name() + ":Start"); }
    };
    world.engine().scenes().Register("S", [&] {
        engine::CreateGameObject("manager").AddComponent<Singleton>(journal);
        engine::CreateGameObject("copy").AddComponent<Singleton>(journal);
    });
    world.engine().LoadSceneNow("S");
    world.Step(2);
    EXPECT_EQ(*journal, (Journal{"manager:Start"}));
    EXPECT_EQ(engine::GameObject::Find("copy"), nullptr);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedWithTheObjectAndTheFrameGoesOn) {
    struct Faulty : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::CreateGameObject("broken").AddComponent<Faulty>();
    // Created after the broken object, so its Update comes after the throw in each frame.
    auto& fine = engine::CreateGameObject("fine").AddComponent<Recorder>(journal, false);
    world.Step(2);
    EXPECT_EQ(fine.updates, 2);
    // One line for each of the two steps: a component that throws is not switched off and is
    // called again next frame.
    EXPECT_EQ(world.log().Count("broken: Update failed: boom"), 2u);
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndLateUpdatesAfterThem) {
    for (const char* name : {"first", "second", "third"}) {
        engine::CreateGameObject(name).AddComponent<Recorder>(journal);
    }
    world.Step();
    // Removes the first frame, where the Awake, OnEnable and Start lines would mix with the
    // updates.
    journal->clear();
    world.Step();
    EXPECT_EQ(*journal, (Journal{"first:Update", "second:Update", "third:Update",
                                 "first:LateUpdate", "second:LateUpdate", "third:LateUpdate"}));
}

}  // namespace

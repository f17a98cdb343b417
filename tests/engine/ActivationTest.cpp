// Active flags and how they cascade through the hierarchy.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// parent > child > grandchild, each with a recorder.
struct ActivationTest : ::testing::Test {
    TestWorld world;
    // The recorders hold this same journal, so the hooks of all three objects land in one list, in
    // call order. It is declared before the objects because Make hands it to each recorder while
    // the members below are being built.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    GameObject& parent = Make("parent", nullptr);
    GameObject& child = Make("child", &parent);
    GameObject& grandchild = Make("grandchild", &child);

    GameObject& Make(const char* name, GameObject* under) {
        GameObject& go = engine::CreateGameObject(name, under ? &under->transform() : nullptr);
        go.AddComponent<Recorder>(journal, false);
        return go;
    }
    // Whatever the recorders wrote while the fixture was built is dropped here, so each test can
    // compare the whole journal with its own calls alone.
    void SetUp() override { journal->clear(); }
};

TEST_F(ActivationTest, DeactivatingAParentDisablesTheWholeSubtreeParentFirst) {
    parent.SetActive(false);
    EXPECT_EQ(*journal, (Journal{"parent:OnDisable", "child:OnDisable", "grandchild:OnDisable"}));
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_TRUE(grandchild.activeSelf());
}

// With child off first, its own flag blocks the branch: parent's off and on reach neither child
// nor grandchild, though grandchild's own flag is still set.
TEST_F(ActivationTest, AnInactiveChildStaysOutOfTheCascade) {
    child.SetActive(false);
    journal->clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(*journal, (Journal{"parent:OnDisable", "parent:OnEnable"}));
    EXPECT_FALSE(grandchild.activeInHierarchy());
}

// The box has no recorder, so switching it off leaves the journal empty and the one entry must
// come from the move. Moving to the root takes the inactive ancestor away, which enables
// grandchild again.
TEST_F(ActivationTest, ReparentingUnderAnInactiveObjectDisables) {
    GameObject& box = engine::CreateGameObject("box");
    box.SetActive(false);
    grandchild.transform().SetParent(&box.transform());
    EXPECT_EQ(*journal, (Journal{"grandchild:OnDisable"}));
    grandchild.transform().SetParent(nullptr);
    EXPECT_EQ(journal->back(), "grandchild:OnEnable");
}

TEST_F(ActivationTest, SettingTheSameFlagTwiceDoesNothing) {
    parent.SetActive(true);
    child.SetActive(false);
    child.SetActive(false);
    EXPECT_EQ(*journal, (Journal{"child:OnDisable", "grandchild:OnDisable"}));
}

TEST_F(ActivationTest, FindSeesOnlyActiveObjects) {
    EXPECT_EQ(GameObject::Find("child"), &child);
    parent.SetActive(false);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

// Switcher turns grandchild off by its own flag while parent's cascade is still under way. Both
// routes lead to the same OnDisable, which must run once. Afterwards the flag outlasts the
// cascade: child returns with parent, grandchild does not.
TEST_F(ActivationTest, AHookThatDeactivatesAnotherObjectMidCascadeIsSafe) {
    struct Switcher : engine::Component {
        GameObject* other = nullptr;
        void OnDisable() override { other->SetActive(false); }
    };
    parent.AddComponent<Switcher>().other = &grandchild;
    parent.SetActive(false);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "grandchild:OnDisable"), 1);
    parent.SetActive(true);
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_TRUE(child.activeInHierarchy());
}

}  // namespace

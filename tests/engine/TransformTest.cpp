// Transforms: world placement through the hierarchy.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using engine::Vec2;
using engine::Vec3;
using testing_support::TestWorld;

namespace {

// Compares within a tolerance, since turning a point goes through rounded sines and cosines.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
    // Members are built in order, so the world must stay declared ahead of the objects created in
    // it.
    TestWorld world;
    engine::Transform& parent = engine::CreateGameObject("parent").transform();
    engine::Transform& child = engine::CreateGameObject("child", &parent).transform();
};

TEST_F(TransformTest, AChildFollowsItsParentsMoveTurnAndScale) {
    parent.SetLocalPosition({2, 1, 5});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    child.SetLocalPosition({1, 0, -1});
    // The local (1, 0) is scaled to (2, 0), turned to (0, 2), then moved by (2, 1) to (2, 3);
    // depth simply adds, 5 - 1 = 4.
    ExpectNear(child.position(), {2, 3, 4});
    EXPECT_NEAR(child.rotation(), 90, 1e-4f);
    EXPECT_NEAR(child.lossyScale().x, 2, 1e-4f);

    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.position(), {0, 2, -1});  // the cached world map is refreshed
}

TEST_F(TransformTest, SettingTheWorldPositionUnderATurnedParent) {
    parent.SetLocalPosition({1, 1, 0});
    parent.SetLocalRotation(45);
    child.SetPosition({3, -2, 7});
    // The offset from the parent is (2, -3), which turned back by 45 degrees makes a local
    // position of about (-0.71, -3.54).
    ExpectNear(child.position(), {3, -2, 7});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    parent.SetLocalPosition({5, 0, 0});
    child.SetLocalPosition({1, 0, 0});
    engine::Transform& other = engine::CreateGameObject("other").transform();
    other.SetLocalPosition({-3, 0, 0});
    // To stay at 6 under a parent at -3, the child's local x becomes 9.
    child.SetParent(&other);
    ExpectNear(child.position(), {6, 0, 0});
    child.SetParent(&parent, false);
    ExpectNear(child.position(), {14, 0, 0});  // keeps its local (9, 0) under the new parent
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeReordered) {
    engine::Transform& second = engine::CreateGameObject("second", &parent).transform();
    engine::Transform& third = engine::CreateGameObject("third", &parent).transform();
    // The order goes from child, second, third to third, child, second; moving the child last then
    // leaves second at index 1.
    third.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &third);
    EXPECT_EQ(parent.GetChild(1), &child);
    child.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(2), &child);
    EXPECT_EQ(second.GetSiblingIndex(), 1u);
}

// A build with checks stops right there; one without refuses and goes on.
TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
#if GTEST_HAS_DEATH_TEST
    EXPECT_DEBUG_DEATH(parent.SetParent(&child), "cannot become its own child");
#elif defined(NDEBUG)
    parent.SetParent(&child);
#else
    GTEST_SKIP() << "checks stop the program, and no death test can watch it here";
#endif
    // Holds either way: a checked build dies in a separate process, leaving this one's hierarchy
    // untouched, and an unchecked build refuses the call.
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

}  // namespace

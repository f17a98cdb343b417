// 2D physics: trigger contacts, the shapes' overlap tests, ray casts and the broad phase.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Shape2D;
using engine::Vec2;
using testing_support::TestWorld;

// Writes down every trigger contact its object hears, as "self<-other".
struct Listener : engine::Component {
    // The journal is held by reference and shared by all objects of a test, so its order is the
    // order in which the hooks ran across objects.
    explicit Listener(std::vector<std::string>& journal) : heard(journal) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        heard.push_back(gameObject().name() + "<-" + other.gameObject().name());
    }
    std::vector<std::string>& heard;
};

struct PhysicsTest : ::testing::Test {
    TestWorld world;
    std::vector<std::string> heard;

    // Builds a box at `at` with its full width and height in `size`: {1, 1} at x = 3 spans 2.5 to
    // 3.5. The Listener is added last, so a component a test adds later comes after it.
    GameObject& Box(const char* name, Vec2 at, Vec2 size, bool trigger) {
        GameObject& go = engine::CreateGameObject(name);
        go.transform().SetLocalPosition({at.x, at.y, 0});
        go.AddComponent<engine::BoxCollider2D>(size).SetTrigger(trigger);
        go.AddComponent<Listener>(heard);
        return go;
    }
    GameObject& Ball(const char* name, Vec2 at, float radius, bool trigger) {
        GameObject& go = engine::CreateGameObject(name);
        go.transform().SetLocalPosition({at.x, at.y, 0});
        go.AddComponent<engine::CircleCollider2D>(radius).SetTrigger(trigger);
        go.AddComponent<Listener>(heard);
        return go;
    }
    // Runs one frame and hands back what was heard in it. The swap leaves the journal empty, so a
    // contact that is not reported again does not show up in the next call.
    std::vector<std::string> Heard() {
        world.Step();
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(PhysicsTest, ATriggerEntersOnceForEachMeeting) {
    // The line's right side is at x = -5.5. A ball of radius 0.5 at -5.2 reaches to -5.7 and is
    // inside, while at 0 it is well clear.
    GameObject& line = Box("line", {-6, 0}, {1, 8}, true);
    GameObject& zombie = Ball("zombie", {0, 0}, 0.5f, false);
    EXPECT_EQ(Heard(), Names{});
    zombie.transform().SetLocalPosition({-5.2f, 1, 0});
    EXPECT_EQ(Heard(), (Names{"line<-zombie", "zombie<-line"}));
    EXPECT_EQ(Heard(), Names{});  // still inside: quiet
    zombie.transform().SetLocalPosition({-5.3f, -1, 0});
    EXPECT_EQ(Heard(), Names{});
    zombie.transform().SetLocalPosition({0, 0, 0});  // out
    EXPECT_EQ(Heard(), Names{});
    zombie.transform().SetLocalPosition({-6, 0, 0});  // and in again
    EXPECT_EQ(Heard().size(), 2u);

    // Switched off while inside: no part in anything; switched on again it arrives anew.
    zombie.SetActive(false);
    EXPECT_EQ(Heard(), Names{});
    zombie.SetActive(true);
    EXPECT_EQ(Heard().size(), 2u);
    // Only the collider is switched off here and the object stays active. The ball then moves to
    // another place inside the box, and still nothing may be heard.
    line.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    zombie.transform().SetLocalPosition({-6, 0.5f, 0});
    EXPECT_EQ(Heard(), Names{});
}

// The centres of a and b are 0.5 apart and their radii add up to 2, so they overlap deeply; they
// stay quiet only because neither is a trigger.
TEST_F(PhysicsTest, OnlyPairsWithATriggerMeet) {
    Ball("a", {0, 0}, 1, false);
    Ball("b", {0.5f, 0}, 1, false);
    EXPECT_EQ(Heard(), Names{});
    Ball("c", {0.2f, 0}, 1, true);
    EXPECT_EQ(Heard().size(), 4u);  // c with a, c with b, each told on both sides
}

TEST_F(PhysicsTest, AHookMaySwitchObjectsOffDuringThePass) {
    // Both zombies overlap the bullet from the start, 0.1 away with radii adding up to 0.7, so
    // both pairs are due in the same pass. Which comes first is left open, and the test therefore
    // adds up the two counts.
    GameObject& bullet = Ball("bullet", {0, 0}, 0.2f, true);
    Ball("zombie1", {0.1f, 0}, 0.5f, false);
    Ball("zombie2", {-0.1f, 0}, 0.5f, false);
    struct Pooled : engine::Component {
        void OnTriggerEnter2D(engine::Collider2D&) override { gameObject().SetActive(false); }
    };
    bullet.AddComponent<Pooled>();
    std::vector<std::string> got = Heard();
    // The bullet went back to its pool at its first hit: one zombie was hit, not two.
    EXPECT_EQ(std::count(got.begin(), got.end(), "bullet<-zombie1") +
                  std::count(got.begin(), got.end(), "bullet<-zombie2"),
              1);
    EXPECT_FALSE(bullet.activeSelf());
}

TEST_F(PhysicsTest, AThrowingHookIsReportedAndOthersStillHear) {
    GameObject& area = Box("area", {0, 0}, {2, 2}, true);
    struct Faulty : engine::Component {
        void OnTriggerEnter2D(engine::Collider2D&) override { throw std::runtime_error("oops"); }
    };
    // Faulty sits on the same object as the area's Listener. Two entries are expected because
    // neither that Listener nor the zombie's may miss the contact when the hook throws.
    area.AddComponent<Faulty>();
    Ball("zombie", {0, 0}, 0.5f, false);
    EXPECT_EQ(Heard().size(), 2u);
    EXPECT_TRUE(world.log().Contains("area: OnTriggerEnter2D failed: oops"));
}

TEST(Shape2DTest, OverlapsOfCirclesAndTurnedBoxes) {
    auto box = [](Vec2 c, Vec2 half, float degrees) {
        // The two axes are unit vectors at right angles. At 45 degrees they are about (0.71, 0.71)
        // and (-0.71, 0.71), and `half` is measured along them.
        float r = degrees * engine::kDegToRad;
        return Shape2D::Box(c, {std::cos(r), std::sin(r)}, {-std::sin(r), std::cos(r)}, half);
    };
    struct Case {
        const char* what;
        Shape2D a, b;
        bool overlap;
    };
    // The distances sit close to the limits. A unit half-size box turned by 45 degrees reaches
    // 1.414 sideways, so at 2.3 it starts at 0.886, inside the other's edge at 1, and at 2.5 it
    // starts at 1.086, outside. The circle at (1.6, 1.6) is 0.849 from the corner, more than its
    // radius of 0.8, though their bounding boxes overlap. Touching circles do not count as
    // overlapping.
    const Case cases[] = {
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.1f, 0}, 1), false},
        {"circles overlapping", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({1.9f, 0}, 1), true},
        {"circles only touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), false},
        {"boxes side by side", box({0, 0}, {1, 1}, 0), box({2.1f, 0}, {1, 1}, 0), false},
        {"a turned box reaching over", box({0, 0}, {1, 1}, 0), box({2.3f, 0}, {1, 1}, 45), true},
        {"a turned box's corner short", box({0, 0}, {1, 1}, 0), box({2.5f, 0}, {1, 1}, 45), false},
        {"a circle by a box's corner", box({0, 0}, {1, 1}, 0), Shape2D::Circle({1.6f, 1.6f}, 0.8f),
         false},
        {"a circle on a box's side", box({0, 0}, {1, 1}, 0), Shape2D::Circle({1.7f, 0}, 0.8f),
         true},
        {"a circle inside a turned box", box({0, 0}, {3, 0.5f}, 30),
         Shape2D::Circle({2.0f * std::cos(0.5236f), 2.0f * std::sin(0.5236f)}, 0.1f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shape2D::Overlap(c.a, c.b), c.overlap);
        // The answer must not depend on the order, which matters most for a circle against a box.
        EXPECT_EQ(Shape2D::Overlap(c.b, c.a), c.overlap);
    }
}

TEST_F(PhysicsTest, ARayCastAtAPointFindsTheColliderAndItsTag) {
    GameObject& hint = Box("hint", {3, 1}, {1, 1}, true);
    hint.SetTag("isTutorial");
    Ball("zombie", {-2, 0}, 0.5f, false).SetTag("Zombie");
    // Without a direction the cast asks what lies at the point itself. This one is 0.4 from the
    // box's centre on both axes, within its half size of 0.5.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({3.4f, 1.4f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.tag(), "isTutorial");
    EXPECT_EQ(&hit.collider->gameObject(), &hint);
    EXPECT_EQ(engine::Physics2D::Raycast({-2.3f, 0.2f}).tag(), "Zombie");
    engine::RaycastHit2D miss = engine::Physics2D::Raycast({0, 0});
    EXPECT_FALSE(miss);
    // The tag of a miss can be read without checking the hit first, and is empty.
    EXPECT_EQ(miss.tag(), "");
    hint.SetActive(false);
    EXPECT_FALSE(engine::Physics2D::Raycast({3, 1}));

    // A ray with a length finds the nearest collider along it.
    hint.SetActive(true);
    // At y = 0.8 the ray passes above the zombie, whose top is at 0.5, and meets the box's left
    // side at x = 2.5, which is 10.5 from the start. With a length of 10 it ends at x = 2, short
    // of the box.
    engine::RaycastHit2D along = engine::Physics2D::Raycast({-8, 0.8f}, {1, 0}, 20);
    ASSERT_TRUE(along);
    EXPECT_EQ(along.tag(), "isTutorial");
    EXPECT_NEAR(along.distance, 10.5f, 1e-4);
    EXPECT_FALSE(engine::Physics2D::Raycast({-8, 0.8f}, {1, 0}, 10));
    // At y = 0 the ray runs below the box, which starts at y = 0.5, and hits the zombie.
    EXPECT_EQ(engine::Physics2D::Raycast({-8, 0}, {1, 0}, 20).tag(), "Zombie");
}

TEST_F(PhysicsTest, TheBroadPhaseFindsExactlyThePairsThatOverlap) {
    // A thousand colliders in the battle's band, a third of them triggers, against the
    // plain all-pairs count.
    std::vector<GameObject*> all;
    // The remainders scatter the objects without a random source, so each run has the same layout,
    // with x from -9 to 9 and y from -4.7 to 2.3. Odd ones are circles and even ones boxes. For
    // example, i = 3 is a trigger circle of radius 0.25 at about (-5.07, -2.19).
    for (int i = 0; i < 1000; ++i) {
        float x = std::fmod(i * 7.31f, 18.0f) - 9.0f;
        float y = std::fmod(i * 3.17f, 7.0f) - 4.7f;
        bool trigger = i % 3 == 0;
        GameObject& go = engine::CreateGameObject("c");
        go.transform().SetLocalPosition({x, y, 0});
        go.transform().SetLocalRotation(static_cast<float>(i % 90));
        if (i % 2) {
            go.AddComponent<engine::CircleCollider2D>(0.1f + (i % 5) * 0.05f).SetTrigger(trigger);
        } else {
            go.AddComponent<engine::BoxCollider2D>(Vec2{0.3f, 0.2f + (i % 4) * 0.1f})
                .SetTrigger(trigger);
        }
        all.push_back(&go);
    }
    world.Step();
    std::size_t expected = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto* a = all[i]->GetComponent<engine::Collider2D>();
        // Starting at i + 1 counts each pair once and never pairs an object with itself, which is
        // also how contactCount has to count.
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            auto* b = all[j]->GetComponent<engine::Collider2D>();
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (Shape2D::Overlap(a->WorldShape(), b->WorldShape())) ++expected;
        }
    }
    // Guards against a layout so sparse that the two counts would agree without proving much.
    EXPECT_GT(expected, 50u);
    EXPECT_EQ(engine::PhysicsSystem::Current()->contactCount(), expected);
}

}  // namespace

// Ref<T>: weak handles that fail safely once their target is gone.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Ref;
using testing_support::TestWorld;

namespace {

struct Target : engine::Component {
    int hits = 0;
};

TEST(RefTest, ARefToADestroyedObjectTestsFalseEvenWhenItsSlotIsReused) {
    TestWorld world;
    GameObject& first = engine::CreateGameObject("first");
    Ref<Target> target(&first.AddComponent<Target>());
    Ref<GameObject> object(&first);
    engine::Destroy(&first);
    world.Step();
    EXPECT_FALSE(target);
    EXPECT_FALSE(object);
    EXPECT_EQ(target.Get(), nullptr);

    // New objects take the freed slots; the old handles must not find them.
    for (int i = 0; i < 4; ++i)
        engine::CreateGameObject("new").AddComponent<Target>();
    EXPECT_FALSE(target);
    EXPECT_FALSE(object);
}

TEST(RefTest, NoCallbackReachesADestroyedObject) {
    TestWorld world;
    struct Shooter : engine::Component {
        Ref<Target> aim;
        void Update() override {
            if (aim) ++aim->hits;  // the cached enemy may be gone by now
        }
    };
    GameObject& enemy = engine::CreateGameObject("enemy");
    auto& shooter = engine::CreateGameObject("shooter").AddComponent<Shooter>();
    shooter.aim = &enemy.AddComponent<Target>();
    world.Step(2);
    EXPECT_EQ(shooter.aim->hits, 2);
    engine::Destroy(&enemy);
    world.Step(3);
    EXPECT_FALSE(shooter.aim);
}

TEST(RefTest, RefsConvertToBaseTypesAndCompare) {
    TestWorld world;
    auto& t = engine::CreateGameObject("t").AddComponent<Target>();
    Ref<Target> a(&t);
    Ref<engine::Component> base = a;
    EXPECT_EQ(base.Get(), &t);
    EXPECT_TRUE(a == &t);
    Ref<Target> none = nullptr;
    EXPECT_FALSE(none);
}

}  // namespace

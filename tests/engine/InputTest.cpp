// The finger and the keys as game code reads them, fed by injected events.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::Key;
using testing_support::TestWorld;

struct Seen {
    bool held, pressed, released;
    bool operator==(const Seen&) const = default;
};

Seen Finger() {
    return {Input::GetFinger(), Input::GetFingerDown(), Input::GetFingerUp()};
}
Seen Space() {
    return {Input::GetKey(Key::Space), Input::GetKeyDown(Key::Space), Input::GetKeyUp(Key::Space)};
}

TEST(InputTest, EveryPressIsSeenHeldAtLeastOneFrame) {
    TestWorld world;
    // A tap so quick that its release comes with its press.
    Input::InjectFingerDown({100, 200});
    Input::InjectFingerUp({110, 210});
    Input::InjectFingerDown({300, 300});
    world.Step();
    EXPECT_EQ(Finger(), (Seen{true, true, false}));
    EXPECT_EQ(Input::fingerPosition(), (engine::Vec2{100, 200}));
    world.Step();
    EXPECT_EQ(Finger(), (Seen{false, false, true}));
    EXPECT_EQ(Input::fingerPosition(), (engine::Vec2{110, 210}));
    world.Step();
    EXPECT_EQ(Finger(), (Seen{true, true, false}));
    world.Step();
    EXPECT_EQ(Finger(), (Seen{true, false, false}));
    Input::InjectFingerMove({320, 330});
    world.Step();
    EXPECT_EQ(Input::fingerPosition(), (engine::Vec2{320, 330}));
}

TEST(InputTest, KeysAreHeldPressedAndReleased) {
    TestWorld world;
    Input::InjectKey(Key::Space, true);
    world.Step();
    EXPECT_EQ(Space(), (Seen{true, true, false}));
    world.Step();
    EXPECT_EQ(Space(), (Seen{true, false, false}));
    Input::InjectKey(Key::Space, false);
    Input::InjectKey(Key::Space, true);
    world.Step();
    EXPECT_EQ(Space(), (Seen{false, false, true}));
    world.Step();
    EXPECT_EQ(Space(), (Seen{true, true, false}));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST(InputTest, TheGameCanTakeEscapeForItself) {
    TestWorld world;
    EXPECT_TRUE(engine::InputSystem::Current()->escapeQuits());
    Input::SetEscapeQuits(false);
    EXPECT_FALSE(engine::InputSystem::Current()->escapeQuits());
}

}  // namespace

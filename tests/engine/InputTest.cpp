// The finger and the keys as game code reads them, fed by injected events.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::Key;
using testing_support::TestWorld;

// Injects finger, key and focus events, steps a world and compares what Input then reports.
// Injected events wait for Step(), which hands them out in order; when two of them would hide a
// press or a release from game code, the later one is held back to a following frame. Seen gathers
// the held, pressed and released answers so that one comparison covers a whole frame.
struct Seen {
    bool held, pressed, released;
    bool operator==(const Seen&) const = default;
};

// Reads the state of the latest frame, so a result is good only until the next Step().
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
    // Three events for one finger take three frames: pressed, released, pressed again. The
    // position keeps pace with them, so the second frame reports (110, 210) and not yet (300,
    // 300).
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
    // Both come before one step, yet the release gets a frame of its own and the new press follows
    // in the next. Merged, they would look like a key held throughout.
    Input::InjectKey(Key::Space, false);
    Input::InjectKey(Key::Space, true);
    world.Step();
    EXPECT_EQ(Space(), (Seen{false, false, true}));
    world.Step();
    EXPECT_EQ(Space(), (Seen{true, true, false}));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST(InputTest, EscapeEndsTheGameUntilTheGameTakesIt) {
    for (bool taken : {false, true}) {
        TestWorld world;
        // Set on both passes, so neither depends on what the setting was before.
        Input::SetEscapeQuits(!taken);
        // Whatever brings the key (the window, a script), it means the same.
        Input::InjectKey(Key::Escape, true);
        world.Step();
        EXPECT_EQ(world.engine().quitRequested(), !taken);
        // The press reaches game code in both cases; ending the game does not swallow it.
        EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    }
}

TEST(InputTest, FocusChangesAreToldOnceEach) {
    TestWorld world;
    std::vector<bool> told;
    engine::InputSystem::Current()->onFocusChanged.AddListener(
        [&](bool focus) { told.push_back(focus); });
    EXPECT_TRUE(Input::hasFocus());
    Input::InjectFocus(false);
    Input::InjectFocus(false);  // minimised as well as in the background
    world.Step();
    EXPECT_FALSE(Input::hasFocus());
    Input::InjectFocus(true);
    world.Step();
    EXPECT_TRUE(Input::hasFocus());
    // Two losses and one return make two calls, since the second loss changes nothing.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST(InputTest, LosingFocusLetsGoOfFingerAndKeysWithoutClicking) {
    TestWorld world;
    engine::GameObject& canvas = engine::CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = engine::CreateGameObject("buOk", &canvas.transform());
    button.AddComponent<engine::Image>().SetSize({400, 400});
    int clicks = 0;
    button.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });

    Input::InjectFingerDown({960, 540});  // on the button
    Input::InjectKey(Key::Space, true);
    // Queued behind the presses of the same frame, the loss has to wait until they have been seen
    // held. That is why the first step still reports focus and the second one reports the
    // releases.
    Input::InjectFocus(false);
    world.Step();
    EXPECT_EQ(Finger(), (Seen{true, true, false})) << "a press is seen held once";
    EXPECT_TRUE(Input::hasFocus());
    world.Step();
    EXPECT_FALSE(Input::hasFocus());
    EXPECT_EQ(Finger(), (Seen{false, false, true}));
    // GetFingerUp() is true for this release as for a real one; the cancelled flag is what tells
    // them apart.
    EXPECT_TRUE(engine::InputSystem::Current()->finger().cancelled);
    EXPECT_EQ(Space(), (Seen{false, false, true}));
    EXPECT_EQ(clicks, 0) << "the player did not lift the finger on the button";
    // The window's late word that the button came up changes nothing.
    Input::InjectFingerUp({960, 540});
    world.Step();
    EXPECT_EQ(clicks, 0);
    // The finger was already up, so the late event must not produce a second released frame
    // either.
    EXPECT_EQ(Finger(), (Seen{false, false, false}));
}

}  // namespace

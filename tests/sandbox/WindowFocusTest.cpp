// The desktop window tells the game when the player leaves it (another window in front, the
// window minimised, the page hidden) and when they are back with it, from the window's own
// events; the window's opening, which hides and shows it once, tells nothing.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Input;

struct WindowFocusTest : ::testing::Test {
    static testing_support::TestWorld::Options Window() {
        testing_support::TestWorld::Options options;
        options.window = true;
        options.screen = {320, 180};
        return options;
    }

    testing_support::TestWorld world{Window()};
    std::vector<bool> told;

    WindowFocusTest() {
        engine::InputSystem::Current()->onFocusChanged.AddListener(
            [this](bool focus) { told.push_back(focus); });
        world.Step();  // the window's opening
    }

    void Send(std::vector<SDL_WindowEventID> events) {
        for (SDL_WindowEventID id : events) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = static_cast<Uint8>(id);
            SDL_PushEvent(&event);
        }
        world.Step();
    }
};

TEST_F(WindowFocusTest, ThePlayerLeavesAndComesBack) {
    EXPECT_TRUE(told.empty()) << "opening the window tells nothing";
    Send({SDL_WINDOWEVENT_FOCUS_LOST});
    EXPECT_FALSE(Input::hasFocus());
    Send({SDL_WINDOWEVENT_MINIMIZED});
    Send({SDL_WINDOWEVENT_FOCUS_GAINED});
    EXPECT_FALSE(Input::hasFocus()) << "focused but still minimised";
    Send({SDL_WINDOWEVENT_RESTORED});
    EXPECT_TRUE(Input::hasFocus());
    // A hidden page runs no frames: hidden and shown arrive together, and both are told.
    Send({SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN});
    EXPECT_TRUE(Input::hasFocus());
    EXPECT_EQ(told, (std::vector<bool>{false, true, false, true}));
}

}  // namespace

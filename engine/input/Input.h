#pragma once
// What game code asks about the player's hands. The primary finger is the left mouse button
// or the first touch; positions are screen pixels (Camera::ScreenToWorld turns them into
// world units). A press that the user interface took reports IsFingerOverUi(), so the
// battlefield leaves it alone.
//
// Headless runs have no player: tests and bots inject what a player would do, and it takes
// effect at the start of the next frame.

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/FingerState.h"
#include "engine/input/Key.h"

namespace engine {

class Input {
public:
    [[nodiscard]] static FingerState finger();
    [[nodiscard]] static bool GetFinger() { return finger().held; }
    [[nodiscard]] static bool GetFingerDown() { return finger().pressed; }
    [[nodiscard]] static bool GetFingerUp() { return finger().released; }
    [[nodiscard]] static Vec2 fingerPosition() { return finger().position; }
    [[nodiscard]] static bool IsFingerOverUi() { return finger().overUi; }

    [[nodiscard]] static bool GetKey(Key key);
    [[nodiscard]] static bool GetKeyDown(Key key);
    [[nodiscard]] static bool GetKeyUp(Key key);
    // A key has gone down since the game started: the player has a keyboard.
    [[nodiscard]] static bool keyboardUsed();
    // Where the press being handled is: the finger's place, or, while a key presses a button
    // (Button::PressWithKey), the button's centre.
    [[nodiscard]] static Vec2 pressPosition();
    // The centres of the buttons keys pressed in this frame (screen pixels), in order.
    [[nodiscard]] static std::vector<Vec2> keyPresses();
    // Scrolled in this frame (y > 0: away from the player).
    [[nodiscard]] static Vec2 mouseWheel();

    // Whether the game has the player's attention: false while the window is in the
    // background or minimised, or the page is hidden. InputSystem::onFocusChanged tells when
    // it changes.
    [[nodiscard]] static bool hasFocus();

    // Esc quits the desktop game until the game takes the key for back or pause.
    static void SetEscapeQuits(bool quits);

    static void InjectFingerDown(Vec2 screen);
    static void InjectFingerMove(Vec2 screen);
    static void InjectFingerUp(Vec2 screen);
    static void InjectKey(Key key, bool down);
    static void InjectWheel(Vec2 delta);
    static void InjectFocus(bool focus);
};

}  // namespace engine

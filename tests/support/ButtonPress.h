#pragma once
// Presses a button by name as a script's `press` does, for every test that presses one: the
// name is read by the script's own reader (NAME, NAME#K the K-th in reading order, PARENT/NAME
// one inside PARENT) and the button is found by the script's own finder (on the window the
// player faces and what is drawn over it, otherwise anywhere on the screen, its centre in
// sight), once the moment after a board closed, in which presses reach nothing, is over (as a
// player who means the press waits it out). Then a finger goes down at its centre through the
// engine's input, a frame runs, the finger comes up and another frame runs, so that the interface's
// own rules (a tutorial's gate, a popup over the button) decide what the press does.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/screens/ui/ButtonFinder.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class ButtonPress {
public:
    // The button a script line `press PATH` names, or why PATH names none.
    [[nodiscard]] static std::variant<game::ButtonPath, std::string> Read(std::string_view path);
    // Presses it in `world`, where `faced` is the window the player faces (the popups' top
    // window); a failure saying why when there is no such button in sight.
    [[nodiscard]] static testing::AssertionResult In(
        TestWorld& world, std::string_view path, std::optional<game::ButtonFinder::Window> faced);
};

}  // namespace testing_support

#pragma once
// Finds the button a script's `press NAME` means, as a player looking at the screen would:
// on the topmost popup when one is showing (the screen manager says which through
// StateLinks::popups) and on what is drawn over it (a tutorial's hint), otherwise anywhere on
// the screen's canvases. Among buttons that share a name, NAME#K counts them in reading order
// (rows from the top, each from the left), and PARENT/NAME keeps those inside an object named
// PARENT (NAME inside B inside A: A/B/NAME). A button counts while its object is shown,
// scrolled out of its list or not, so that the K-th row is the same however the list stands;
// it is pressed at its centre, so that centre must be in sight (on the screen and inside its
// list's view).

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "game/scenario/ScriptStep.h"

namespace engine {
class UiElement;
}

namespace game {

class ButtonFinder {
public:
    // The screen point to press, or why there is none (one line).
    [[nodiscard]] static std::variant<engine::Vec2, std::string> Find(const ButtonPath& button);
    // The button's area on the screen (screen pixels, y down), or why there is none.
    [[nodiscard]] static std::variant<engine::Rect, std::string> FindArea(const ButtonPath& button);
    // The button's element, in sight or not (scrolled out of its list), or nullptr.
    [[nodiscard]] static engine::UiElement* FindElement(const ButtonPath& button);
};

}  // namespace game

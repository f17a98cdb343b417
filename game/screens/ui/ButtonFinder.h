#pragma once
// Finds the button a name means (a script's `press NAME`, a tutorial step's target), as a
// player looking at the screen would: on the window the player faces when one shows (the
// topmost popup, or a service's window over them, as the popups say) and on what is drawn over
// it (a tutorial's hint), otherwise anywhere on the screen's canvases. Among buttons that share a
// name, NAME#K counts them in reading order (rows from the top, each from the left), and
// PARENT/NAME keeps those inside an object named PARENT (NAME inside B inside A: A/B/NAME). A
// button counts while its object is shown, scrolled out of its list or not, so that the K-th row is
// the same however the list stands; it is pressed at its centre, so that centre must be in sight
// (on the screen and inside its list's view).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "game/screens/ui/ButtonPath.h"

namespace engine {
class GameObject;
class UiElement;
}  // namespace engine

namespace game {

class ButtonFinder {
public:
    // A window over the screen: a popup by its POP_UP name, or a service's window by its
    // object's name.
    struct Window {
        std::string_view name;
        engine::GameObject* root = nullptr;  // good for the length of the search
    };

    // `faced`: the window the player faces now, if one shows.
    explicit ButtonFinder(std::optional<Window> faced) : faced_(faced) {}

    // The screen point to press, or why there is none (one line).
    [[nodiscard]] std::variant<engine::Vec2, std::string> Find(const ButtonPath& button) const;
    // The button's area on the screen (screen pixels, y down), or why there is none.
    [[nodiscard]] std::variant<engine::Rect, std::string> FindArea(const ButtonPath& button) const;
    // The button's element, in sight or not (scrolled out of its list), or nullptr.
    [[nodiscard]] engine::UiElement* FindElement(const ButtonPath& button) const;

private:
    std::optional<Window> faced_;
};

}  // namespace game

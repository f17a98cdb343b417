/*
 * Stores the window's place in the settings and turns a stored place back into one the player can
 * reach. Reading yields an area only when all four numbers are there and the size is within
 * limits; the display and fullscreen switch are read separately. Visible touches no settings and
 * works from the area, display number and display list it is given.
 */
#include "engine/backend/WindowPlacement.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr std::string_view kX = "WindowX";
constexpr std::string_view kY = "WindowY";
constexpr std::string_view kWidth = "WindowWidth";
constexpr std::string_view kHeight = "WindowHeight";
constexpr std::string_view kDisplay = "WindowDisplay";
constexpr std::string_view kFullscreen = "Fullscreen";

// A whole number stored under `key`, or nothing (said, when something else is there).
std::optional<int> StoredInt(std::string_view key) {
    if (!Settings::HasKey(key)) return std::nullopt;
    // A text under the key answers each fallback; a number answers itself.
    const int value = Settings::GetInt(key, 0);
    // A stored 0 answers 0 to both calls and is returned; a text answers 0 and then 1, which tells
    // it apart.
    if (value != 0 || Settings::GetInt(key, 1) == 0) return value;
    Log::Warning("settings: ", key, " is ", Quoted(Settings::GetString(key, "")),
                 ", not a whole number; the window opens where it usually does");
    return std::nullopt;
}

bool Reachable(const WindowPlacement::Area& window, const WindowPlacement::Area& display) {
    const int left = std::max(window.x, display.x);
    const int right = std::min(window.x + window.width, display.x + display.width);
    // The window's top edge, where a title bar is held, lies on the display.
    const bool topOn = window.y >= display.y &&
                       window.y + WindowPlacement::kGripHeight <= display.y + display.height;
    // Without overlap the difference is zero or negative and fails. On a display 1920 wide at x 0,
    // a window 1280 wide at x 1850 shows 70 points and is refused; at x 1824 it shows 96 and
    // passes.
    return topOn && right - left >= WindowPlacement::kGripWidth;
}

}  // namespace

WindowPlacement::Stored WindowPlacement::Read() {
    Stored stored;
    std::string other;
    if (std::optional<bool> full = Settings::GetSwitch(kFullscreen, &other)) {
        stored.fullscreen = *full;
    } else if (Settings::HasKey(kFullscreen)) {
        Log::Warning("settings: ", kFullscreen, " is ", Quoted(other),
                     ", neither on nor off; the window opens as a window");
    }
    // A negative number becomes 0; one too large passes here, and Visible checks it against the
    // displays.
    stored.display = std::max(0, StoredInt(kDisplay).value_or(0));
    const std::optional<int> x = StoredInt(kX), y = StoredInt(kY);
    const std::optional<int> width = StoredInt(kWidth), height = StoredInt(kHeight);
    // One missing number drops the whole area; the display and fullscreen already read are still
    // returned.
    if (!x || !y || !width || !height) return stored;
    if (std::min(*width, *height) < kSmallest || std::max(*width, *height) > kLargest) {
        Log::Warning("settings: a window of ", *width, " x ", *height,
                     " is no size to open; the window opens at its usual size");
        return stored;
    }
    stored.area = Area{*x, *y, *width, *height};
    return stored;
}

void WindowPlacement::StoreArea(const Area& area, int display) {
    Settings::SetInt(kX, area.x);
    Settings::SetInt(kY, area.y);
    Settings::SetInt(kWidth, area.width);
    Settings::SetInt(kHeight, area.height);
    Settings::SetInt(kDisplay, display);
}

void WindowPlacement::StoreFullscreen(bool fullscreen) {
    Settings::SetSwitch(kFullscreen, fullscreen);
}

WindowPlacement::Area WindowPlacement::Visible(const Area& wanted, int display,
                                               const std::vector<Area>& displays) {
    if (displays.empty()) return wanted;
    const bool known = display >= 0 && static_cast<std::size_t>(display) < displays.size();
    const Area& home = displays[known ? static_cast<std::size_t>(display) : 0];
    // A known display is the only one tried, so a window reachable just on its neighbour is
    // brought back home.
    if (known && Reachable(wanted, home)) return wanted;
    if (!known) {
        for (const Area& other : displays) {
            if (Reachable(wanted, other)) return wanted;
        }
    }
    Area moved = wanted;
    // Shrinking first keeps the centring offsets from going negative: 1600 wanted on a display
    // 1280 wide at x 1920 gives width 1280 and x 1920.
    moved.width = std::min(wanted.width, home.width);
    moved.height = std::min(wanted.height, home.height);
    moved.x = home.x + (home.width - moved.width) / 2;
    moved.y = home.y + (home.height - moved.height) / 2;
    return moved;
}

}  // namespace engine

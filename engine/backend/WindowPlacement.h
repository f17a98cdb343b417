#pragma once
// Where the desktop window opens, and what of it is kept for the next start: its size and
// position (while it is a plain window, not fullscreen or maximised), the display it is on and
// whether it is fullscreen, in the settings store beside the game's own switches:
//   i WindowX 200   i WindowY 150   i WindowWidth 1280   i WindowHeight 720   i WindowDisplay 0
//   s Fullscreen on|off
// A stored place that no display shows any more (a monitor unplugged, a smaller screen) comes
// back on one that is there: on its own display when that one is left, else on the first,
// centred and no larger than the display. A stored value that is no size or place is said
// once and left alone; the window then opens where it would with nothing stored.

#include <optional>
#include <vector>

namespace engine {

class WindowPlacement {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        friend bool operator==(const Area&, const Area&) = default;
    };
    struct Stored {
        std::optional<Area> area;  // nothing stored (or nothing usable)
        int display = 0;
        bool fullscreen = false;
    };

    // How much of a window must be on a display for the player to reach it: a grip of its top
    // edge (a title bar's worth), in points.
    static constexpr int kGripWidth = 96;
    static constexpr int kGripHeight = 48;
    static constexpr int kSmallest = 320;  // a stored size below this is no window
    static constexpr int kLargest = 16384;

    // What the settings store holds.
    [[nodiscard]] static Stored Read();
    static void StoreArea(const Area& area, int display);
    static void StoreFullscreen(bool fullscreen);

    // Where a window wanted at `wanted` on display `display` opens, given the displays' usable
    // areas (the first is the primary one): as wanted when the player can reach it there,
    // else centred on its display (or the first) and shrunk to fit it.
    [[nodiscard]] static Area Visible(const Area& wanted, int display,
                                      const std::vector<Area>& displays);
};

}  // namespace engine

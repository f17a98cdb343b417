#pragma once
// The size of the picture the game draws into, in pixels: the window's drawable area, or the
// pretend screen of a headless run (1920 x 1080 unless a test picks another).

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr PixelSize kHeadlessSize{1920, 1080};

    [[nodiscard]] static PixelSize size();
    [[nodiscard]] static int width() { return size().width; }
    [[nodiscard]] static int height() { return size().height; }
    // The 16:9 area inside it; the rest are black bars.
    [[nodiscard]] static Rect gameArea();
};

}  // namespace engine

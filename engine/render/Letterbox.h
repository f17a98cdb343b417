#pragma once
// The game is laid out for one shape of screen, 16:9. Any other window shows that area as
// large as it fits, centred, with black bars on the two spare sides.

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rect.h"

namespace engine {

class Letterbox {
public:
    static constexpr float kAspect = 16.0f / 9.0f;
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    // The 16:9 area of an output, in output pixels.
    [[nodiscard]] static Rect Fit(PixelSize output) {
        float w = static_cast<float>(output.width), h = static_cast<float>(output.height);
        if (w <= 0.0f || h <= 0.0f) return {};
        if (w > h * kAspect) {
            float vw = h * kAspect;
            return {(w - vw) * 0.5f, 0.0f, vw, h};
        }
        float vh = w / kAspect;
        return {0.0f, (h - vh) * 0.5f, w, vh};
    }
    // Output pixels per pixel of the 1920 x 1080 reference.
    [[nodiscard]] static float Scale(const Rect& area) { return area.h / kReferenceHeight; }
};

}  // namespace engine

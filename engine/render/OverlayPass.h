#pragma once
// Something drawn over the world after it, inside the 16:9 area: the UI canvases.

#include "engine/render/DrawContext.h"

namespace engine {

class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    // `context.toScreen` maps the world; the overlay brings its own map.
    virtual void DrawOverlay(DrawContext& context) = 0;
};

}  // namespace engine

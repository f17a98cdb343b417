#pragma once
// What a renderer gets while the frame is drawn: the batch to add its triangles to, the map
// from its space to the screen, the 16:9 area (anything wholly outside it is skipped) and
// the text services.

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextCache.h"

namespace engine {

struct DrawContext {
    SpriteBatch& batch;
    TextCache& textCache;
    TextRasterizer* rasterizer;  // null when text cannot be drawn
    Affine2 toScreen;            // world units (or canvas pixels) to screen pixels
    Rect gameArea;               // the 16:9 area of the screen
    bool clipsToArea;            // bars around the area: drawing is clipped to it
    float referenceScale;        // screen pixels per pixel of the 1920 x 1080 reference
    bool draws;                  // false: lay out only (a headless run keeps no picture)
};

}  // namespace engine

#pragma once
// A sprite laid out for the screen: where its corners fall, the part of its texture and its
// tint. The frame lays out every sprite while it works out the drawing order, then hands
// the quads to the batch in that order without going back to the sprites.

#include "engine/render/SpriteBatch.h"

namespace engine {

struct SpriteQuad {
    const Texture* texture = nullptr;
    SpriteBatch::Corners corners{};
    Rect source{};
    Rgba8 tint{};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine

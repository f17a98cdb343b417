#pragma once
// Keeps SDL's software renderer on the texels a sprite names. It copies an upright textured
// rectangle as a rectangle of texels, from its top-left corner on the screen (A) to its
// bottom-right one (B): A's texel is A's coordinate times the texture's size with the fraction
// cut off, and the width B's minus A's, cut towards zero. A coordinate made from a whole texel
// (x / width) can come back a hair below it, and the copy then starts a texel early or ends a
// texel short, depending on where the sprite lies on its page. Moving A's coordinates a
// sixty-fourth of a texel onwards, and B's a sixty-fourth away from A's (onwards, or back for
// a sprite drawn mirrored), keeps every copy on the sprite's own texels wherever it lies.
// Turned rectangles and other triangles are drawn as triangles and left as they are, and no
// coordinate leaves 0..1 (the renderer refuses the whole draw then; 0 and 1 are exact).

#include <span>

#include "engine/render/Vertex.h"

namespace engine {

class WholeTexels {
public:
    static constexpr float kNudge = 1.0f / 64.0f;  // of a texel

    // Moves the coordinates of every upright rectangle among the triangles (four vertices
    // indexed 0 1 2, 0 2 3, as a sprite batch lays a quad out) of a texture of this size.
    static void Apply(std::span<Vertex> vertices, std::span<const int> indices, int width,
                      int height);
};

}  // namespace engine

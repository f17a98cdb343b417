#pragma once
// Gathers quads and triangles that use the same texture and hands them to the device in one
// draw, so a sheet's sprites drawn one after another cost one call. A change of texture or
// of clip sends what has gathered so far.

#include <array>
#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace engine {

struct SpriteQuad;

class SpriteBatch {
public:
    // Corners in screen pixels in the order top-left, top-right, bottom-right, bottom-left.
    using Corners = std::array<Vec2, 4>;

    [[nodiscard]] static Corners CornersOf(const Rect& r) {
        return {Vec2{r.x, r.y}, Vec2{r.right(), r.y}, Vec2{r.right(), r.bottom()},
                Vec2{r.x, r.bottom()}};
    }
    // The corners of `local` (y up: x, y is the bottom-left) carried to the screen by `m`.
    [[nodiscard]] static Corners CornersOf(const Rect& local, const Affine2& m) {
        return {m.Apply({local.x, local.bottom()}), m.Apply({local.right(), local.bottom()}),
                m.Apply({local.right(), local.y}), m.Apply({local.x, local.y})};
    }

    void Begin(GraphicsDevice& device);
    // `source` is the part of the texture in its own pixels; a null texture draws the quad
    // in plain colour. Flipping swaps the texture coordinates, not the corners.
    void Quad(const Texture* texture, const Corners& corners, const Rect& source, Rgba8 color,
              bool flipX = false, bool flipY = false);
    void Quad(const SpriteQuad& quad);
    // Triangles whose texture coordinates are in the texture's own pixels.
    void Triangles(const Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices);
    void SetClip(const Rect* clip);
    void Flush();

    [[nodiscard]] int quadCount() const { return quads_; }

private:
    bool Use(const Texture* texture);

    static constexpr std::size_t kMaxVertices = 1 << 16;
    GraphicsDevice* device_ = nullptr;
    const Texture* texture_ = nullptr;
    bool usable_ = false;
    float inverseWidth_ = 1.0f;
    float inverseHeight_ = 1.0f;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int quads_ = 0;
};

}  // namespace engine

/*
 * Collects vertices and indices for one texture at a time and sends them to the device when the
 * state changes or the batch is full. Begin must come first, as it supplies the device, and a
 * closing Flush is needed because Begin throws away whatever is still waiting. Textures are held
 * as plain pointers, so they must outlive the next Flush.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/SpriteQuad.h"

namespace engine {

void SpriteBatch::Begin(GraphicsDevice& device) {
    device_ = &device;
    texture_ = nullptr;
    usable_ = true;
    inverseWidth_ = inverseHeight_ = 1.0f;
    vertices_.clear();
    indices_.clear();
    quads_ = 0;
}

bool SpriteBatch::Use(const Texture* texture) {
    // The limit is tested before a shape is added, so a large Triangles call may pass it. Quads
    // alone fill a batch at 16384, four vertices each.
    if (texture == texture_ && vertices_.size() < kMaxVertices) return usable_;
    Flush();
    texture_ = texture;
    // The answer is remembered, so a texture that can't be prepared has its shapes skipped without
    // asking again for each one.
    usable_ = !texture || device_->Prepare(*texture);
    inverseWidth_ =
        texture && texture->width() > 0 ? 1.0f / static_cast<float>(texture->width()) : 1.0f;
    inverseHeight_ =
        texture && texture->height() > 0 ? 1.0f / static_cast<float>(texture->height()) : 1.0f;
    return usable_;
}

void SpriteBatch::Quad(const Texture* texture, const Corners& corners, const Rect& source,
                       Rgba8 color, bool flipX, bool flipY) {
    if (!Use(texture)) return;
    float u0 = source.x * inverseWidth_, v0 = source.y * inverseHeight_;
    float u1 = source.right() * inverseWidth_, v1 = source.bottom() * inverseHeight_;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Indices count from the start of the shared vertex list. With 8 vertices waiting, the new
    // quad's triangles are 8, 9, 10 and 8, 10, 11.
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({corners[0], color, {u0, v0}});
    vertices_.push_back({corners[1], color, {u1, v0}});
    vertices_.push_back({corners[2], color, {u1, v1}});
    vertices_.push_back({corners[3], color, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
    ++quads_;
}

void SpriteBatch::Quad(const SpriteQuad& quad) {
    Quad(quad.texture, quad.corners, quad.source, quad.tint, quad.flipX, quad.flipY);
}

void SpriteBatch::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    if (!Use(texture)) return;
    int base = static_cast<int>(vertices_.size());
    for (const Vertex& v : vertices) {
        vertices_.push_back(
            {v.position, v.color, {v.uv.x * inverseWidth_, v.uv.y * inverseHeight_}});
    }
    for (int i : indices)
        indices_.push_back(base + i);
}

void SpriteBatch::SetClip(const Rect* clip) {
    // Shapes gathered so far belong under the old clip, so they must go out before it changes.
    Flush();
    device_->SetClip(clip);
}

void SpriteBatch::Flush() {
    if (!vertices_.empty()) device_->DrawTriangles(texture_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine

#pragma once
// What the renderer needs from whatever shows the picture: the output size, triangles with a
// texture, a clip rectangle, reading the frame back and showing it. The window backend draws
// through SDL; a headless run either draws into memory or draws nothing at all.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // False for a headless run that keeps no picture: the frame is laid out, not drawn.
    [[nodiscard]] virtual bool draws() const = 0;
    [[nodiscard]] virtual PixelSize outputSize() const = 0;

    // Puts a texture on the device if it is not there yet, so that its size is known;
    // false when it cannot be drawn (a missing file, reported once).
    virtual bool Prepare(const Texture& texture) = 0;
    // Starts a frame: the whole output becomes `clear`.
    virtual void BeginFrame(Color clear) = 0;
    // Triangles from `texture` (nullptr: plain colour); indices name vertices three by three.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    virtual void FillRect(const Rect& area, Color color) = 0;
    // Drawing stays inside `clip` (in output pixels) until it is changed; nullptr lifts it.
    virtual void SetClip(const Rect* clip) = 0;
    // The frame drawn so far; empty when nothing is drawn.
    [[nodiscard]] virtual std::optional<Bitmap> ReadPixels() = 0;
    virtual void Present() = 0;

    // Null when this device cannot draw text.
    [[nodiscard]] virtual TextRasterizer* text() = 0;
    // Draws counted since the frame began (batches sent to the device).
    [[nodiscard]] virtual int drawCalls() const = 0;
    // Bytes of the pictures the device holds now (4 a pixel), 0 for one that holds none.
    [[nodiscard]] virtual std::size_t textureBytes() const { return 0; }

    // A scene starts that draws these page files (its sheets say so). A device that holds
    // pictures lets go of the pages the last scenes drew and this one does not name (read again
    // should it draw them after all), so that a scene holds what it draws; one that reads
    // ahead reads the named ones off the frame thread and holds them while the scene lasts.
    virtual void SceneStarts(const std::vector<std::filesystem::path>& /*files*/) {}
    // The share of those pages already on the device (1 when there is nothing to wait for).
    [[nodiscard]] virtual float readAheadShare() const { return 1.0f; }
};

}  // namespace engine

#pragma once
// Draws each frame after LateUpdate: black over the whole output, the camera's background
// in the 16:9 area, the world's renderers in drawing order, then the UI over them, all
// clipped to the 16:9 area so that the bars stay black. It can keep a frame for a
// screenshot. A headless run that keeps no picture skips the frame altogether.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextCache.h"

namespace engine {

class RenderSystem final : public EngineSystem {
public:
    struct FrameStats {
        int renderers = 0;  // enrolled
        int quads = 0;
        int drawCalls = 0;
    };

    explicit RenderSystem(std::shared_ptr<GraphicsDevice> device);

    // The render system of the running engine, or nullptr.
    [[nodiscard]] static RenderSystem* Current();

    [[nodiscard]] GraphicsDevice& device() const { return *device_; }
    [[nodiscard]] PixelSize screenSize() const { return device_->outputSize(); }
    [[nodiscard]] Rect gameArea() const;
    [[nodiscard]] Camera* mainCamera() const;
    [[nodiscard]] TextCache& textCache() { return textCache_; }
    [[nodiscard]] const FrameStats& stats() const { return stats_; }
    // The share of the pictures the scene draws (its sheets' pages) that the device has
    // ready: a loading bar's real progress. 1 where nothing is read ahead (headless).
    [[nodiscard]] float ScenePicturesReady() const { return device_->readAheadShare(); }

    void Enrol(Renderer& renderer) { renderers_.Add(renderer); }
    void Leave(Renderer& renderer) { renderers_.Remove(renderer); }
    void Enrol(Camera& camera) { cameras_.Add(camera); }
    void Leave(Camera& camera) { cameras_.Remove(camera); }
    void SetOverlay(OverlayPass* overlay) { overlay_ = overlay; }

    // Frames for which `isLastFrame` answers true are read back and kept.
    void CaptureWhen(std::function<bool()> isLastFrame) { captureWhen_ = std::move(isLastFrame); }
    // Draws the scene as it stands and keeps the picture; false when nothing is drawn.
    bool CaptureNow();
    [[nodiscard]] const std::optional<Bitmap>& capture() const { return capture_; }

    void Render() override;
    // Tells the device the pages the new scene draws, to hold and to read them ahead.
    void OnSceneLoaded() override;

private:
    struct Item {
        Renderer::SortKey key;
        Renderer* renderer;
        int quad;  // its laid-out quad in quads_; -1: it draws itself; -2: nothing to draw
    };

    void DrawFrame();
    void DrawWorld(DrawContext& context);
    void SortItems();

    std::shared_ptr<GraphicsDevice> device_;
    Roster<Renderer> renderers_;
    Roster<Camera> cameras_;
    OverlayPass* overlay_ = nullptr;
    SpriteBatch batch_;
    TextCache textCache_;
    std::vector<Item> items_;  // in the last frame's drawing order
    std::vector<SpriteQuad> quads_;
    std::uint64_t itemsVersion_ = static_cast<std::uint64_t>(-1);
    std::function<bool()> captureWhen_;
    std::optional<Bitmap> capture_;
    FrameStats stats_;
};

}  // namespace engine

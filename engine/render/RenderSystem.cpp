#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SheetTable.h"

namespace engine {

RenderSystem::RenderSystem(std::shared_ptr<GraphicsDevice> device) : device_(std::move(device)) {}

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

Rect RenderSystem::gameArea() const {
    return Letterbox::Fit(screenSize());
}

Camera* RenderSystem::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : cameras_.members()) {
        if (!best || camera->serial() < best->serial()) best = camera;
    }
    return best;
}

void RenderSystem::Render() {
    // A headless run that keeps no picture has nothing to lay out for: nobody sees the frame.
    if (!device_->draws() && !captureWhen_) {
        stats_ = {};
        stats_.renderers = static_cast<int>(renderers_.size());
        device_->Present();
        return;
    }
    DrawFrame();
    if (captureWhen_ && captureWhen_()) capture_ = device_->ReadPixels();
    device_->Present();
}

void RenderSystem::OnSceneLoaded() {
    device_->SceneStarts(SheetTable::PagesDrawnIn(Engine::Current().scenes().active()));
}

bool RenderSystem::CaptureNow() {
    DrawFrame();
    capture_ = device_->ReadPixels();
    device_->Present();
    return capture_.has_value();
}

void RenderSystem::DrawFrame() {
    GraphicsDevice& device = *device_;
    Camera* camera = mainCamera();
    Color background = camera ? camera->backgroundColor() : Color::Black();
    // The whole output takes the background (a clear costs least), then the bars go black.
    device.BeginFrame(background.WithAlpha(1.0f));
    stats_ = {};
    stats_.renderers = static_cast<int>(renderers_.size());
    Rect area = gameArea();
    PixelSize size = device.outputSize();
    float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    // On whole pixels, so that the bars meet the clipped area without a seam.
    Rect in = area.Rounded();
    if (!(background == Color::Black())) {
        Rect bars[] = {{0, 0, in.x, h},
                       {in.right(), 0, w - in.right(), h},
                       {0, 0, w, in.y},
                       {0, in.bottom(), w, h - in.bottom()}};
        for (const Rect& bar : bars) {
            if (!bar.empty()) device.FillRect(bar, Color::Black());
        }
    }
    if (area.empty()) return;

    batch_.Begin(device);
    // A clip costs the rasteriser: set it only when there are bars to keep clear.
    bool clips = in.x > 0.0f || in.y > 0.0f || in.right() < w || in.bottom() < h;
    batch_.SetClip(clips ? &area : nullptr);
    DrawContext context{batch_, textCache_, device.text(),          Affine2{},
                        area,   clips,      Letterbox::Scale(area), device.draws()};
    if (camera) {
        context.toScreen = camera->WorldToScreenMatrix(area);
        DrawWorld(context);
    }
    if (overlay_) overlay_->DrawOverlay(context);
    batch_.SetClip(nullptr);
    stats_.quads = batch_.quadCount();
    stats_.drawCalls = device.drawCalls();
}

void RenderSystem::DrawWorld(DrawContext& context) {
    // The order of the last frame is kept: from one frame to the next few renderers change
    // places, so checking it is mostly all the sorting there is.
    if (renderers_.version() != itemsVersion_) {
        items_.clear();
        for (Renderer* renderer : renderers_.members())
            items_.push_back({{}, renderer, -1});
        itemsVersion_ = renderers_.version();
    }
    // One visit to each renderer: its place in the order and, for a sprite, its quad.
    quads_.resize(items_.size());
    int next = 0;
    for (Item& item : items_) {
        item.key = item.renderer->sortKey();
        bool visible = false;
        if (item.renderer->LayOut(context, quads_[static_cast<std::size_t>(next)], visible)) {
            item.quad = visible ? next++ : -2;
        } else {
            item.quad = -1;
        }
    }
    SortItems();
    for (const Item& item : items_) {
        if (item.quad >= 0) {
            context.batch.Quad(quads_[static_cast<std::size_t>(item.quad)]);
        } else if (item.quad == -1) {
            item.renderer->Draw(context);
        }
    }
}

void RenderSystem::SortItems() {
    auto before = [](const Item& a, const Item& b) { return a.key < b.key; };
    // Insertion sort while the list is nearly in order; a big shuffle goes to std::sort.
    std::size_t moves = 0, budget = 8 * items_.size() + 64;
    for (std::size_t i = 1; i < items_.size(); ++i) {
        if (!before(items_[i], items_[i - 1])) continue;
        Item moving = items_[i];
        std::size_t j = i;
        while (j > 0 && before(moving, items_[j - 1])) {
            items_[j] = items_[j - 1];
            --j;
            if (++moves > budget) {
                items_[j] = moving;
                std::sort(items_.begin(), items_.end(), before);
                return;
            }
        }
        items_[j] = moving;
    }
}

}  // namespace engine

#pragma once
// The device of a headless run that keeps no picture: everything is accepted and dropped.
// Tests give it the size of the pretend screen.

#include "engine/render/GraphicsDevice.h"

namespace engine {

class NullGraphicsDevice final : public GraphicsDevice {
public:
    explicit NullGraphicsDevice(PixelSize size) : size_(size) {}

    // Tests change the pretend screen to see the letterbox at other sizes.
    void SetOutputSize(PixelSize size) { size_ = size; }

    [[nodiscard]] bool draws() const override { return false; }
    [[nodiscard]] PixelSize outputSize() const override { return size_; }
    bool Prepare(const Texture&) override { return true; }
    void BeginFrame(Color) override { drawCalls_ = 0; }
    void DrawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>) override {
        ++drawCalls_;
    }
    void FillRect(const Rect&, Color) override {}
    void SetClip(const Rect*) override {}
    [[nodiscard]] std::optional<Bitmap> ReadPixels() override { return std::nullopt; }
    void Present() override {}
    [[nodiscard]] TextRasterizer* text() override { return nullptr; }
    [[nodiscard]] int drawCalls() const override { return drawCalls_; }

private:
    PixelSize size_;
    int drawCalls_ = 0;
};

}  // namespace engine

#pragma once
// Draws one sprite at its object: the sprite's pivot sits on the object's position, and the
// object's rotation and scale (with those of its parents) turn and size it. 108 sprite
// pixels make one world unit. Flipping mirrors it about the pivot.

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

    [[nodiscard]] const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    [[nodiscard]] bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    void Draw(DrawContext& context) override;
    bool LayOut(const DrawContext& context, SpriteQuad& quad, bool& visible) override;

private:
    void DrawPieces(DrawContext& context);

    std::shared_ptr<const Sprite> sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine

/*
 * Turns a sprite into textured quads. LayOut prepares the single quad of a sprite without pieces
 * and answers false for one with pieces; Draw uses LayOut for the first kind and DrawPieces for
 * the second. Each quad is dropped when its bounds miss the game area.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

// True with `visible` false means there is nothing to draw; the quad is complete only when
// `visible` is true.
bool SpriteRenderer::LayOut(const DrawContext& context, SpriteQuad& quad, bool& visible) {
    visible = false;
    if (!sprite_ || tint().a == 0) return true;
    if (!sprite_->pieces().empty()) return false;  // drawn piece by piece
    Rect local = sprite_->LocalBounds();
    // Mirroring about the pivot at 0 swaps the edges: a span from -1 to 3 becomes -3 to 1. The
    // texture itself is mirrored by the flags passed on.
    if (flipX_) local.x = -local.right();
    if (flipY_) local.y = -local.bottom();
    Affine2 m = context.toScreen * gameObject().transform().LocalToWorld();
    quad.corners = SpriteBatch::CornersOf(local, m);
    if (!Rect::Bounds(quad.corners.data(), 4).Overlaps(context.gameArea)) return true;
    quad.texture = sprite_->texture();
    quad.source = sprite_->rect();
    quad.tint = tint();
    quad.flipX = flipX_;
    quad.flipY = flipY_;
    visible = true;
    return true;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (sprite_ && !sprite_->pieces().empty()) {
        DrawPieces(context);
        return;
    }
    SpriteQuad quad;
    bool visible = false;
    LayOut(context, quad, visible);
    if (visible) context.batch.Quad(quad);
}

void SpriteRenderer::DrawPieces(DrawContext& context) {
    if (tint().a == 0) return;
    Affine2 m = context.toScreen * gameObject().transform().LocalToWorld();
    for (const Sprite::Piece& piece : sprite_->pieces()) {
        Rect local = sprite_->PlaceInUnits(piece.place);
        if (flipX_) local.x = -local.right();
        if (flipY_) local.y = -local.bottom();
        SpriteBatch::Corners corners = SpriteBatch::CornersOf(local, m);
        if (!Rect::Bounds(corners.data(), 4).Overlaps(context.gameArea)) continue;
        context.batch.Quad(sprite_->texture(), corners, piece.source, tint(), flipX_, flipY_);
    }
}

}  // namespace engine

/*
 * Draws an element's rectangle as textured quads, or as a triangle fan for a radial fill. DrawUi
 * chooses the path: a sprite in pieces comes first, then slicing, then the fills, and what is left
 * is one quad. The paths work in local space with y up, match it to sprite space with y down, and
 * send the corners through toScreen to the batch.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {

// The point where a ray from the centre of the square [-1, 1]^2 at `angle` leaves it.
Vec2 OnSquare(float angle) {
    Vec2 d{std::cos(angle), std::sin(angle)};
    // The larger component becomes 1 in size: at 45 degrees (0.707, 0.707) turns into (1, 1). It
    // is never below about 0.707, so the division holds.
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d * (1.0f / m);
}

// Angles grow counter-clockwise from the right, with y up.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return kPi * 0.5f;
        case FillOrigin::Left:
            return kPi;
        case FillOrigin::Bottom:
            return kPi * 1.5f;
    }
    return kPi * 0.5f;
}

}  // namespace

Image::Image(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {
    SetRaycastTarget(true);
    // Only construction takes the sprite's size; SetSprite leaves the rectangle as it is.
    if (sprite_) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite_) SetSize({sprite_->rect().w, sprite_->rect().h});
}

void Image::DrawUi(DrawContext& context, const Affine2& toScreen) {
    Rgba8 tint = drawColor();
    if (tint.a == 0) return;
    Rect local = localRect();
    Rect source = sprite_ ? sprite_->rect() : Rect{0, 0, 1, 1};
    const Texture* texture = sprite_ ? sprite_->texture() : nullptr;
    // Tested before the type, so even a fill amount of 0 does not hide such a sprite.
    if (sprite_ && !sprite_->pieces().empty()) {
        DrawPieces(context, toScreen, local, tint);
        return;
    }
    // Without a sprite there is no border art to keep, so a sliced image falls through to the
    // plain quad.
    if (type_ == ImageType::Sliced && sprite_) {
        DrawSliced(context, toScreen, local, tint);
        return;
    }
    if (type_ == ImageType::Filled) {
        if (fillAmount_ <= 0.0f) return;
        if (fillMethod_ == FillMethod::Radial360) {
            DrawRadial(context, toScreen, local, tint);
            return;
        }
        // Rectangle and source lose the same share, so the picture is uncovered rather than
        // squeezed. With width 200 and f = 0.25 the cut is 150: from the left the first 50 stay,
        // from the right x moves on by 150.
        float f = fillAmount_;
        if (fillMethod_ == FillMethod::Horizontal) {
            bool fromRight = fillOrigin_ == FillOrigin::Right;
            float cut = local.w * (1.0f - f), srcCut = source.w * (1.0f - f);
            if (fromRight) {
                local.x += cut;
                source.x += srcCut;
            }
            local.w -= cut;
            source.w -= srcCut;
        } else {
            // With height 100 and f = 0.3, a fill from the top keeps local y + 70 to y + 100 and
            // the first 30% of the source rows; from the bottom it keeps y to y + 30 and the last
            // 30%.
            bool fromTop = fillOrigin_ == FillOrigin::Top;
            float cut = local.h * (1.0f - f), srcCut = source.h * (1.0f - f);
            // Local y grows upwards, the texture's downwards.
            if (fromTop) {
                local.y += cut;
            } else {
                source.y += srcCut;
            }
            local.h -= cut;
            source.h -= srcCut;
        }
    }
    SpriteBatch::Corners corners = SpriteBatch::CornersOf(local, toScreen);
    // The test uses the box around the four screen corners, so it also works for a rotated quad.
    if (!Rect::Bounds(corners.data(), 4).Overlaps(context.gameArea)) return;
    context.batch.Quad(texture, corners, source, tint);
}

// Each piece at its share of the rectangle, as it lies in the whole sprite.
void Image::DrawPieces(DrawContext& context, const Affine2& toScreen, const Rect& local,
                       Rgba8 tint) {
    // The flag is not reset by SetSprite, so an image warns once in its life.
    if (type_ != ImageType::Simple && !toldOfPieces_) {
        toldOfPieces_ = true;
        Log::Warning(gameObject().name(), ": ", sprite_->name(),
                     " comes in pieces and is drawn whole, not filled or sliced");
    }
    const Rect& whole = sprite_->rect();
    // A 400 wide sprite in a 200 wide rectangle gives sx = 0.5, so a piece placed at 100 lands 50
    // from the left edge.
    const float sx = local.w / whole.w, sy = local.h / whole.h;
    for (const Sprite::Piece& piece : sprite_->pieces()) {
        // Local y grows upwards, the sprite's downwards.
        Rect part{local.x + piece.place.x * sx, local.bottom() - piece.place.bottom() * sy,
                  piece.place.w * sx, piece.place.h * sy};
        SpriteBatch::Corners corners = SpriteBatch::CornersOf(part, toScreen);
        if (!Rect::Bounds(corners.data(), 4).Overlaps(context.gameArea)) continue;
        context.batch.Quad(sprite_->texture(), corners, piece.source, tint);
    }
}

SliceBorder Image::border() const {
    // A border set to all zeros still counts as set and overrides the sprite's "slice" point.
    if (border_) return *border_;
    if (sprite_) {
        if (auto inset = sprite_->points().find("slice"); inset != sprite_->points().end()) {
            return {inset->second.x, inset->second.y, inset->second.x, inset->second.y};
        }
    }
    return {};
}

void Image::DrawSliced(DrawContext& context, const Affine2& toScreen, const Rect& local,
                       Rgba8 tint) {
    const Rect& src = sprite_->rect();
    const SliceBorder edge = border();
    // Art is drawn at the reference size, so a border of n sprite pixels is n reference
    // pixels; a rectangle too small for its borders shrinks them alike.
    float sx = std::min(1.0f, local.w / std::max(1.0f, edge.left + edge.right));
    // Top and bottom of 30 each in a height of 40 give sy = 0.667, so both become 20 and the
    // middle row vanishes. The inner max keeps a zero border from dividing by zero.
    float sy = std::min(1.0f, local.h / std::max(1.0f, edge.top + edge.bottom));
    // Columns and rows, y up on the screen side and down in the texture.
    const float xs[4] = {local.x, local.x + edge.left * sx, local.right() - edge.right * sx,
                         local.right()};
    // With y up, bottom() is the upper edge, so ys falls while vs rises and the same row index
    // fits both.
    const float ys[4] = {local.bottom(), local.bottom() - edge.top * sy, local.y + edge.bottom * sy,
                         local.y};
    // The source borders stay unscaled: a shrunken border still shows all its art.
    const float us[4] = {src.x, src.x + edge.left, src.right() - edge.right, src.right()};
    const float vs[4] = {src.y, src.y + edge.top, src.bottom() - edge.bottom, src.bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A zero border or a squeezed-out middle leaves an empty cell, which is skipped.
            if (xs[col + 1] <= xs[col] || ys[row] <= ys[row + 1]) continue;
            Rect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            Rect part{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            SpriteBatch::Corners corners = SpriteBatch::CornersOf(cell, toScreen);
            if (!Rect::Bounds(corners.data(), 4).Overlaps(context.gameArea)) continue;
            context.batch.Quad(sprite_->texture(), corners, part, tint);
        }
    }
}

// Builds a fan round the centre. Angles are taken on a square and then stretched to the rectangle,
// so a 45 degree ray meets the corner whatever the proportions.
void Image::DrawRadial(DrawContext& context, const Affine2& toScreen, const Rect& local,
                       Rgba8 tint) {
    Rect source = sprite_ ? sprite_->rect() : Rect{0, 0, 1, 1};
    const Texture* texture = sprite_ ? sprite_->texture() : nullptr;
    float sweep = fillAmount_ * 2.0f * kPi * (fillClockwise_ ? -1.0f : 1.0f);
    float a0 = StartAngle(fillOrigin_), a1 = a0 + sweep;
    // The fan's rim: the start, every corner the sweep passes, the end.
    std::array<float, 7> angles{};
    // A full turn passes four corners, so at most six angles are stored, which makes seven
    // vertices and fifteen indices.
    int n = 0;
    angles[n++] = a0;
    float step = kPi * 0.5f;
    // Corners lie 45 degrees off the axes. From the top (90 degrees) the first one is 45 clockwise
    // and 135 counter-clockwise.
    float corner = fillClockwise_ ? std::floor((a0 - step * 0.5f) / step) * step + step * 0.5f
                                  : std::ceil((a0 - step * 0.5f) / step) * step + step * 0.5f;
    // A start lying on a corner is already in the list, so the walk begins at the next one.
    if (std::fabs(corner - a0) < 1e-5f) corner += fillClockwise_ ? -step : step;
    // The comparison is strict because a1 is added below. A clockwise quarter from the top gives
    // 90, 45 and 0 degrees: two triangles over the upper right quarter.
    while (fillClockwise_ ? corner > a1 : corner < a1) {
        angles[n++] = corner;
        corner += fillClockwise_ ? -step : step;
    }
    angles[n++] = a1;

    auto vertexAt = [&](Vec2 square) {
        float u = (square.x + 1.0f) * 0.5f, v = (square.y + 1.0f) * 0.5f;
        Vec2 p{local.x + u * local.w, local.y + v * local.h};
        // v is flipped because the source's rows run downwards.
        Vec2 uv{source.x + u * source.w, source.y + (1.0f - v) * source.h};
        return Vertex{toScreen.Apply(p), tint, uv};
    };
    std::array<Vertex, 8> vertices{};
    std::array<int, 18> indices{};
    vertices[0] = vertexAt({0.0f, 0.0f});
    for (int i = 0; i < n; ++i)
        vertices[i + 1] = vertexAt(OnSquare(angles[i]));
    int k = 0;
    // Neighbouring rim points share a triangle with the centre, vertex 0, so n points give n - 1
    // triangles, wound in the direction of the sweep.
    for (int i = 0; i + 1 < n; ++i) {
        indices[k++] = 0;
        indices[k++] = i + 1;
        indices[k++] = i + 2;
    }
    context.batch.Triangles(texture, std::span(vertices.data(), n + 1),
                            std::span(indices.data(), k));
}

}  // namespace engine

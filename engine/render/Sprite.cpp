/*
 * Builds sprites and converts their pixel places, y down from the top-left, into world units
 * around the pivot, y up.
 */
#include "engine/render/Sprite.h"

namespace engine {

// bounds_ is computed from members declared before it, so it must stay last in the class. A 108 x
// 216 rect with pivot (54, 108) at 108 pixels per unit gives {-0.5, -1, 1, 2}.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> page, Rect rect, Vec2 pivot,
               float pixelsPerUnit, Points points, std::vector<Piece> pieces)
    : name_(std::move(name)),
      page_(std::move(page)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : kPixelsPerUnit),
      points_(std::move(points)),
      pieces_(std::move(pieces)),
      bounds_{-pivot_.x / pixelsPerUnit_, -(rect_.h - pivot_.y) / pixelsPerUnit_,
              rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_} {}

std::shared_ptr<Sprite> Sprite::Plain(float width, float height) {
    return std::make_shared<Sprite>("", nullptr, Rect{0, 0, width, height},
                                    Vec2{width * 0.5f, height * 0.5f});
}

// The bottom edge becomes the result's y, because y turns upwards here.
Rect Sprite::PlaceInUnits(const Rect& place) const {
    return {(place.x - pivot_.x) / pixelsPerUnit_, (pivot_.y - place.bottom()) / pixelsPerUnit_,
            place.w / pixelsPerUnit_, place.h / pixelsPerUnit_};
}

std::optional<Vec2> Sprite::PointInUnits(std::string_view point) const {
    auto it = points_.find(point);
    if (it == points_.end()) return std::nullopt;
    return Vec2{(it->second.x - pivot_.x) / pixelsPerUnit_,
                (pivot_.y - it->second.y) / pixelsPerUnit_};
}

}  // namespace engine

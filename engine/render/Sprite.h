#pragma once
// A picture cut from an atlas page: its rectangle in the page, its pivot (the point that sits
// on the object's position: a joint for a body part) and its named points (a muzzle, a hat
// mount), all in the sprite's own pixels with the origin top-left and y down, as drawn.
// A sprite without a page is a plain rectangle of its size, drawn in the tint colour.
//
// A large sprite that is mostly see-through may come in pieces (the bands of it that show
// something, each with a margin of its own empty pixels): it is drawn piece by piece, each
// where it lies in the sprite, the same pixels as the whole; its rect is then its size only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    static constexpr float kPixelsPerUnit = 108.0f;
    using Points = std::map<std::string, Vec2, std::less<>>;
    struct Piece {
        Rect source;  // on the page
        Rect place;   // in the sprite's own pixels, from its top-left, y down
    };

    Sprite(std::string name, std::shared_ptr<Texture> page, Rect rect, Vec2 pivot,
           float pixelsPerUnit = kPixelsPerUnit, Points points = {},
           std::vector<Piece> pieces = {});
    // A plain rectangle `width` x `height` pixels with its pivot in the middle.
    [[nodiscard]] static std::shared_ptr<Sprite> Plain(float width, float height);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const Texture* texture() const { return page_.get(); }
    [[nodiscard]] const std::shared_ptr<Texture>& page() const { return page_; }
    [[nodiscard]] const Rect& rect() const { return rect_; }
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] const Points& points() const { return points_; }
    // Empty for a sprite drawn whole from its rect.
    [[nodiscard]] const std::vector<Piece>& pieces() const { return pieces_; }

    // The sprite's extent around its pivot in world units, y up (x, y = bottom-left).
    [[nodiscard]] const Rect& LocalBounds() const { return bounds_; }
    // A named point in world units from the pivot, y up; empty when the sprite has none.
    [[nodiscard]] std::optional<Vec2> PointInUnits(std::string_view point) const;
    // Where a place in the sprite's pixels lies, in world units around the pivot, y up.
    [[nodiscard]] Rect PlaceInUnits(const Rect& place) const;

private:
    std::string name_;
    std::shared_ptr<Texture> page_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    Points points_;
    std::vector<Piece> pieces_;
    Rect bounds_;
};

}  // namespace engine

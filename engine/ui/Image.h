#pragma once
// A picture in the user interface: a sprite stretched over the element's rectangle, or a
// plain rectangle of its colour when it has no sprite. A filled image shows only part of
// itself: a bar that empties sideways or downwards, or a clock hand sweeping round. A sliced
// image keeps its border at its drawn size and stretches only the middle, so one wooden
// board serves popups of every size. A sprite that comes in pieces (a large see-through
// picture) is drawn whole, piece by piece, never filled or sliced.

#include <memory>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/UiElement.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced };

// The border of a sliced image, in the sprite's pixels from each edge.
struct SliceBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: the
// side of the rectangle the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public UiElement {
public:
    explicit Image(std::shared_ptr<const Sprite> sprite = nullptr);

    [[nodiscard]] const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // Makes the rectangle the sprite's own size (art is drawn at the reference size).
    void SetNativeSize();

    [[nodiscard]] ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    [[nodiscard]] FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // The border set here, else the one the artist marked on the sprite (its "slice" point:
    // the inset from the left and right edges, and from the top and bottom), else none.
    [[nodiscard]] SliceBorder border() const;
    void SetBorder(const SliceBorder& border) { border_ = border; }
    // 0 shows nothing, 1 all of it; kept within 0..1.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void DrawUi(DrawContext& context, const Affine2& toScreen) override;

private:
    void DrawRadial(DrawContext& context, const Affine2& toScreen, const Rect& local, Rgba8 tint);
    void DrawSliced(DrawContext& context, const Affine2& toScreen, const Rect& local, Rgba8 tint);
    void DrawPieces(DrawContext& context, const Affine2& toScreen, const Rect& local, Rgba8 tint);

    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    std::optional<SliceBorder> border_;
    bool toldOfPieces_ = false;  // that a sprite in pieces is not filled or sliced, said once
};

}  // namespace engine

#include "game/tutorial/HintLayout.h"

#include <algorithm>

#include "engine/render/Letterbox.h"

namespace game {
namespace {

using Side = HintLayout::Side;

constexpr std::array<Side, 4> kOrder{Side::below, Side::above, Side::left, Side::right};

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
           inner.x + inner.w <= outer.x + outer.w + 0.01f &&
           inner.y + inner.h <= outer.y + outer.h + 0.01f;
}

// Slides `rect` along one axis to lie within [lo, hi] as far as it can.
float Clamped(float start, float length, float lo, float hi) {
    if (length >= hi - lo) return lo + (hi - lo - length) * 0.5f;
    return std::clamp(start, lo, hi - length);
}

HintLayout::Placed PlaceOn(Side side, const engine::Rect& t, engine::Vec2 bubble,
                           const engine::Rect& area) {
    HintLayout::Placed p;
    p.side = side;
    const bool vertical = side == Side::below || side == Side::above;
    // The hand's box along the side: upright for below and above, lying for left and right.
    const engine::Vec2 hand = vertical
                                  ? HintLayout::kHandSize
                                  : engine::Vec2{HintLayout::kHandSize.y, HintLayout::kHandSize.x};
    const float reach = HintLayout::kGap + HintLayout::kBob;
    const engine::Vec2 c = t.center();
    switch (side) {
        case Side::below:
            p.handDegrees = 0.0f;
            p.away = {0.0f, -1.0f};
            p.handAt = {c.x, t.y - HintLayout::kGap - hand.y * 0.5f};
            p.hand = {c.x - hand.x * 0.5f, t.y - reach - hand.y, hand.x, hand.y + HintLayout::kBob};
            p.bubble = {c.x - bubble.x * 0.5f, p.hand.y - HintLayout::kGap - bubble.y, bubble.x,
                        bubble.y};
            break;
        case Side::above:
            p.handDegrees = 180.0f;
            p.away = {0.0f, 1.0f};
            p.handAt = {c.x, t.y + t.h + HintLayout::kGap + hand.y * 0.5f};
            p.hand = {c.x - hand.x * 0.5f, t.y + t.h + HintLayout::kGap, hand.x,
                      hand.y + HintLayout::kBob};
            p.bubble = {c.x - bubble.x * 0.5f, p.hand.y + p.hand.h + HintLayout::kGap, bubble.x,
                        bubble.y};
            break;
        case Side::left:
            p.handDegrees = -90.0f;
            p.away = {-1.0f, 0.0f};
            p.handAt = {t.x - HintLayout::kGap - hand.x * 0.5f, c.y};
            p.hand = {t.x - reach - hand.x, c.y - hand.y * 0.5f, hand.x + HintLayout::kBob, hand.y};
            p.bubble = {p.hand.x - HintLayout::kGap - bubble.x, c.y - bubble.y * 0.5f, bubble.x,
                        bubble.y};
            break;
        case Side::right:
            p.handDegrees = 90.0f;
            p.away = {1.0f, 0.0f};
            p.handAt = {t.x + t.w + HintLayout::kGap + hand.x * 0.5f, c.y};
            p.hand = {t.x + t.w + HintLayout::kGap, c.y - hand.y * 0.5f, hand.x + HintLayout::kBob,
                      hand.y};
            p.bubble = {p.hand.x + p.hand.w + HintLayout::kGap, c.y - bubble.y * 0.5f, bubble.x,
                        bubble.y};
            break;
    }
    // The bubble slides along the side to stay on the screen; it stays clear of the button
    // because it lies beyond the hand across the side.
    if (vertical) {
        p.bubble.x = Clamped(p.bubble.x, p.bubble.w, area.x, area.x + area.w);
    } else {
        p.bubble.y = Clamped(p.bubble.y, p.bubble.h, area.y, area.y + area.h);
    }
    return p;
}

}  // namespace

engine::Rect HintLayout::Area() {
    const float w = engine::Letterbox::kReferenceWidth, h = engine::Letterbox::kReferenceHeight;
    return {-w * 0.5f + kMargin, -h * 0.5f + kMargin, w - 2.0f * kMargin, h - 2.0f * kMargin};
}

HintLayout::Placed HintLayout::Place(const engine::Rect& target, engine::Vec2 bubbleSize,
                                     Side preferred) {
    const engine::Rect area = Area();
    std::array<Side, 4> order = kOrder;
    std::rotate(order.begin(), std::find(order.begin(), order.end(), preferred), order.end());
    for (Side side : order) {
        Placed p = PlaceOn(side, target, bubbleSize, area);
        if (Inside(p.hand, area) && Inside(p.bubble, area)) return p;
    }
    // A button too large for any side (none of the game's): the hand points from the side
    // preferred and the bubble is kept on the screen, over the button if it must.
    Placed p = PlaceOn(preferred, target, bubbleSize, area);
    p.bubble.y = Clamped(p.bubble.y, p.bubble.h, area.y, area.y + area.h);
    p.bubble.x = Clamped(p.bubble.x, p.bubble.w, area.x, area.x + area.w);
    return p;
}

}  // namespace game

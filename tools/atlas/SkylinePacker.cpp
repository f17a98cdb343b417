/*
 * Keeps the filled outline of one page as segments ordered from left to right, which together span
 * the full width without gaps or overlap. Insert tries a rectangle at the left edge of each
 * segment, takes the spot where it ends lowest in y, and has Raise lift the outline there. Space
 * enclosed beneath a placed rectangle is not used again.
 */
#include "tools/atlas/SkylinePacker.h"

#include <algorithm>

namespace tools {

SkylinePacker::SkylinePacker(int width, int height)
    : width_(width), height_(height), skyline_{{0, 0, width}} {}

// The rectangle rests on the highest y among the segments it spans. With segments 0-30 at y 10 and
// 30-100 at y 25, a width of 40 from x 0 rests at 25.
std::optional<int> SkylinePacker::RestingHeight(std::size_t i, int w) const {
    if (skyline_[i].x + w > width_) return std::nullopt;
    int y = 0;
    int left = w;
    for (std::size_t j = i; left > 0; ++j) {
        if (j >= skyline_.size()) return std::nullopt;
        y = std::max(y, skyline_[j].y);
        left -= skyline_[j].width;
    }
    return y;
}

std::optional<Placement> SkylinePacker::Insert(int w, int h) {
    std::optional<Placement> best;
    int bestTop = 0;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        std::optional<int> y = RestingHeight(i, w);
        if (!y || *y + h > height_) continue;
        if (!best || *y + h < bestTop || (*y + h == bestTop && skyline_[i].x < best->x)) {
            best = Placement{skyline_[i].x, *y};
            bestTop = *y + h;
        }
    }
    if (!best) return std::nullopt;
    Raise(best->x, best->y + h, w);
    usedWidth_ = std::max(usedWidth_, best->x + w);
    usedHeight_ = std::max(usedHeight_, best->y + h);
    return best;
}

// Rebuilds the outline with x to x + w at height y. In the example above, a height of 20 gives y
// 45: 0-40 stands at 45 and 40-100 remains at 25.
void SkylinePacker::Raise(int x, int y, int w) {
    std::vector<Segment> next;
    // A segment cut in its middle becomes three, hence two more.
    next.reserve(skyline_.size() + 2);
    bool placed = false;
    for (const Segment& s : skyline_) {
        int end = s.x + s.width;
        if (end <= x || s.x >= x + w) {
            if (!placed && s.x >= x + w) {
                next.push_back({x, y, w});
                placed = true;
            }
            next.push_back(s);
            continue;
        }
        if (s.x < x) next.push_back({s.x, s.y, x - s.x});
        if (!placed) {
            next.push_back({x, y, w});
            placed = true;
        }
        if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
    }
    if (!placed) next.push_back({x, y, w});
    // Neighbours at one height are one segment.
    skyline_.clear();
    for (const Segment& s : next) {
        if (!skyline_.empty() && skyline_.back().y == s.y &&
            skyline_.back().x + skyline_.back().width == s.x)
            skyline_.back().width += s.width;
        else
            skyline_.push_back(s);
    }
}

}  // namespace tools

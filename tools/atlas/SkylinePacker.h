#pragma once
// Places rectangles on one page, lowest first, then leftmost (a skyline: the page's filled
// outline seen from above). Good enough for a few hundred sprites a sheet.

#include <optional>
#include <vector>

namespace tools {

struct Placement {
    int x = 0;
    int y = 0;
};

class SkylinePacker {
public:
    SkylinePacker(int width, int height);

    // Where a w x h rectangle goes, or nothing when it does not fit any more.
    std::optional<Placement> Insert(int w, int h);
    // The used part of the page: right-most and bottom-most filled px.
    [[nodiscard]] int usedWidth() const { return usedWidth_; }
    [[nodiscard]] int usedHeight() const { return usedHeight_; }

private:
    struct Segment {
        int x;
        int y;
        int width;
    };
    // The height at which a w-wide rectangle would rest when its left edge is at segment i.
    [[nodiscard]] std::optional<int> RestingHeight(std::size_t i, int w) const;
    void Raise(int x, int y, int w);

    int width_;
    int height_;
    int usedWidth_ = 0;
    int usedHeight_ = 0;
    std::vector<Segment> skyline_;
};

}  // namespace tools

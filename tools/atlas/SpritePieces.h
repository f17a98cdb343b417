#pragma once
// A large picture that is mostly see-through (a battlefield's foreground: a strip of grass
// along the bottom, a branch in a top corner) is packed as the few bands of it that show
// something, not as a whole screen of mostly empty pixels: a battle then holds a tenth of the
// memory for it. Each piece keeps a margin of the picture's own empty pixels around what it
// shows, so that the game draws exactly the same pixels from the pieces as from the whole.

#include <vector>

#include "tools/common/Image.h"

namespace tools {

struct Piece {
    int x = 0;  // in the picture's own pixels, from its top-left
    int y = 0;
    int w = 0;
    int h = 0;
};

class SpritePieces {
public:
    // Empty rows this many or fewer between two bands keep them one piece.
    static constexpr int kJoinGap = 48;
    // Empty pixels kept around what a piece shows (the filtering reads two texels).
    static constexpr int kMargin = 2;
    // Pieces are worth it only when they save a quarter of the picture or more.
    static constexpr double kWorthIt = 0.75;

    // The pieces, top to bottom; empty when the picture is best kept whole.
    static std::vector<Piece> Find(const Image& picture);
};

}  // namespace tools

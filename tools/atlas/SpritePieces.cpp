/*
 * One pass over the rows gathers those with a pixel of non-zero alpha into bands, each widened to
 * the furthest left and right its rows reach. A band is closed when the gap after it is too long,
 * the last one after the loop. The summed area of the pieces then decides whether they are
 * returned.
 */
#include "tools/atlas/SpritePieces.h"

#include <algorithm>
#include <optional>

namespace tools {
namespace {

struct Row {
    int left = 0;   // the first pixel that shows something
    int right = 0;  // one past the last
};

std::optional<Row> Shown(const Image& picture, int y) {
    int left = picture.width(), right = 0;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.At(x, y).a == 0) continue;
        left = std::min(left, x);
        right = x + 1;
    }
    // A pixel that shows makes right at least 1, so 0 means an empty row.
    if (right == 0) return std::nullopt;
    return Row{left, right};
}

}  // namespace

std::vector<Piece> SpritePieces::Find(const Image& picture) {
    std::vector<Piece> pieces;
    std::optional<Row> band;
    int top = 0, lastShown = 0;
    auto close = [&] {
        const int y0 = std::max(0, top - kMargin);
        // A band showing rows 100 to 119 becomes y 98, height 24, cut at the picture's edges.
        const int y1 = std::min(picture.height(), lastShown + 1 + kMargin);
        const int x0 = std::max(0, band->left - kMargin);
        const int x1 = std::min(picture.width(), band->right + kMargin);
        pieces.push_back({x0, y0, x1 - x0, y1 - y0});
        band.reset();
    };
    for (int y = 0; y < picture.height(); ++y) {
        std::optional<Row> row = Shown(picture, y);
        if (!row) continue;
        // Rows 10 and 59 have 48 empty rows between them and stay joined; 10 and 60 do not.
        if (band && y - lastShown - 1 > kJoinGap) close();
        if (!band) {
            band = row;
            top = y;
        } else {
            band->left = std::min(band->left, row->left);
            band->right = std::max(band->right, row->right);
        }
        lastShown = y;
    }
    if (band) close();
    long long area = 0;
    for (const Piece& p : pieces)
        area += static_cast<long long>(p.w) * p.h;
    const long long whole = static_cast<long long>(picture.width()) * picture.height();
    if (pieces.empty() || static_cast<double>(area) >= kWorthIt * static_cast<double>(whole))
        return {};
    return pieces;
}

}  // namespace tools

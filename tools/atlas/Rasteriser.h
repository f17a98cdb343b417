#pragma once
// Draws an SVG into a PNG with rsvg-convert. A sprite is drawn at its own width x height, and
// checked first (SvgSource), so a broken sprite stops the build with one line naming it; the
// game's icon is drawn at each square size a desktop's icon theme asks for.

#include <filesystem>
#include <string>

namespace tools {

class Rasteriser {
public:
    static void Rasterise(const std::filesystem::path& rsvg, const std::filesystem::path& svg,
                          const std::string& sheet, const std::filesystem::path& png);
    // A `size` x `size` picture of a square SVG.
    static void RasteriseIcon(const std::filesystem::path& rsvg, const std::filesystem::path& svg,
                              int size, const std::filesystem::path& png);
};

}  // namespace tools

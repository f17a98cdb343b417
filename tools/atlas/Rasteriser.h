#pragma once
// Draws one SVG into a PNG of its own width x height with rsvg-convert. The SVG is checked
// first (SvgSource), so a broken sprite stops the build with one line naming it.

#include <filesystem>
#include <string>

namespace tools {

class Rasteriser {
public:
    static void Rasterise(const std::filesystem::path& rsvg, const std::filesystem::path& svg,
                          const std::string& sheet, const std::filesystem::path& png);
};

}  // namespace tools

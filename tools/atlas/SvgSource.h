#pragma once
// What the packer needs from a sprite's SVG: its name, raster size, pivot and named points, all
// read from the root element. Reading also refuses what the art must not contain (embedded
// pictures, references to other files), so such a file stops the build by name.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/atlas/SpritePieces.h"

namespace tools {

struct Point2 {
    double x = 0;
    double y = 0;
};

struct SvgSource {
    static SvgSource Read(const std::filesystem::path& path, const std::string& sheet);

    std::string name;  // "<sheet>/<file stem>"
    std::filesystem::path path;
    int width = 0;
    int height = 0;
    Point2 pivot;
    std::map<std::string, Point2> points;
    // data-variants="gray": the sheet also gets "<name>_gray", a greyed copy for locked and
    // switched-off states, so nobody has to draw each icon twice.
    bool wantsGray = false;
    // Set on such a copy: its pixels are the source's, greyed.
    bool isGrayCopy = false;
    // A large picture that is mostly see-through is packed as these bands (SpritePieces);
    // empty: whole.
    std::vector<Piece> pieces;
};

}  // namespace tools

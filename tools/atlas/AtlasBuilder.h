#pragma once
// Packs one sheet's sprites into as few pages as it can (each at most 4096 x 4096), each group of
// the sheet (PageGroups.h) on pages of its own, and writes the pages as <sheet>_N.qoi (QoiImage:
// every pixel kept, quick to read) with <sheet>.json beside them, which lists each page with the
// scenes that draw it. Every sprite keeps a 2 px border of its own edge pixels so that filtering
// at any scale never bleeds a neighbour in.
//
// A picture of half a screen or more (a battlefield's background, a menu's backdrop) gets a
// page of its own, after the packed ones: a page is loaded whole, so a level that shows one
// background then holds that one in memory and not the other four beside it. Such a picture
// that is mostly see-through is put on its page in pieces (SpritePieces), the page only as
// large as they need.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas/PageGroups.h"
#include "tools/atlas/SvgSource.h"

namespace tools {

struct PackedSprite {
    std::size_t source = 0;  // index into the sheet's sprites
    int page = 0;
    int x = 0;  // the sprite's own top-left in the page, inside its border
    int y = 0;
    // A sprite in pieces: each piece's top-left in the page, inside its border, in the order
    // of the sprite's pieces (x and y are then 0).
    std::vector<std::pair<int, int>> pieces;
};

struct AtlasLayout {
    std::vector<PackedSprite> sprites;                 // in the sheet's sprite order
    std::vector<std::pair<int, int>> pages;            // width, height of each page
    std::vector<std::vector<std::string>> pageScenes;  // the scenes that draw each page
};

class AtlasBuilder {
public:
    static constexpr int kPadding = 2;
    static constexpr int kMaxPage = 4096;
    static constexpr int kPixelsPerUnit = 108;
    static constexpr long long kOwnPageArea = 1920LL * 1080 / 2;

    // Where every sprite goes; throws when one cannot fit a page at all.
    static AtlasLayout Layout(const std::vector<SvgSource>& sprites);
    // The same, each group on pages of its own, in the order of the groups.
    static AtlasLayout Layout(const std::vector<SvgSource>& sprites,
                              const std::vector<PageGroup>& groups);
    // Reads each sprite's PNG from pngDir/<stem>.png and writes the pages and the json.
    static void Write(const std::string& sheet, const std::vector<SvgSource>& sprites,
                      const AtlasLayout& layout, const std::filesystem::path& pngDir,
                      const std::filesystem::path& outDir);
    // index.json: the sheets the game loads.
    static void WriteIndex(const std::vector<std::string>& sheets,
                           const std::filesystem::path& outDir);
};

}  // namespace tools

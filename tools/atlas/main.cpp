// lastline_atlas: packs a sheet of rasterised sprites, or writes the list of sheets; draws
// the game's icon at one size.
//   lastline_atlas raster <rsvg-convert> <sheet> <svg> <png>
//   lastline_atlas icon <rsvg-convert> <svg> <size> <png>
//   lastline_atlas sheet <name> <svg folder> <png folder> <atlas folder>
//   lastline_atlas index <atlas folder> <sheet>...
//   lastline_atlas png <page.qoi> <page.png>       (the web build's pages are PNGs)

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/PageGroups.h"
#include "tools/atlas/Rasteriser.h"
#include "tools/atlas/SpritePieces.h"
#include "tools/atlas/SvgSource.h"
#include "tools/common/Image.h"
#include "tools/common/ToolError.h"

namespace {

// Sprites are read and checked first, then given their pieces, and only then laid out and written,
// so a bad source stops the sheet before Write is reached.
int PackSheet(const std::string& sheet, const std::filesystem::path& svgDir,
              const std::filesystem::path& pngDir, const std::filesystem::path& outDir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(svgDir))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes the sprite order the same on each
    // run.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw tools::ToolError(svgDir.string(), "the sheet has no .svg files");
    std::vector<tools::SvgSource> sprites;
    for (const auto& file : files) {
        sprites.push_back(tools::SvgSource::Read(file, sheet));
        if (sprites.back().wantsGray) {
            // This has to be a copy: push_back may move the vector's elements, and a reference to
            // the last one would then dangle. The copy keeps the source's path, so it is later
            // loaded from the same PNG.
            tools::SvgSource gray = sprites.back();
            gray.name += "_gray";
            gray.isGrayCopy = true;
            sprites.push_back(gray);
        }
    }
    // Made names count too: a drawn a_gray.svg clashes with the grey copy of an a.svg that asks
    // for one.
    std::set<std::string> names;
    for (const auto& s : sprites)
        if (!names.insert(s.name).second)
            throw tools::ToolError(s.path.string(), "the sheet holds \"" + s.name + "\" twice");
    // The large pictures that are mostly see-through go in pieces (AtlasBuilder.h).
    for (tools::SvgSource& sprite : sprites) {
        // Widened before multiplying, so the area of a very large sprite cannot overflow an int.
        if (static_cast<long long>(sprite.width) * sprite.height <
            tools::AtlasBuilder::kOwnPageArea)
            continue;
        tools::Image picture = tools::Image::Load(pngDir / (sprite.path.stem().string() + ".png"));
        // Greying leaves alpha alone and Find looks at nothing else, so the copy is cut exactly
        // like its source.
        if (sprite.isGrayCopy) picture.Grey();
        sprite.pieces = tools::SpritePieces::Find(picture);
    }
    std::vector<tools::PageGroup> groups = tools::PageGroups::Read(svgDir / "pages.json", sprites);
    tools::AtlasLayout layout = tools::AtlasBuilder::Layout(sprites, groups);
    tools::AtlasBuilder::Write(sheet, sprites, layout, pngDir, outDir);
    return 0;
}

int IconSize(const std::string& text) {
    int size = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be used up: "64px" stops at the p and is refused, as is an empty text.
    // "-5" does parse, and is turned down by RasteriseIcon.
    if (error != std::errc{} || end != text.data() + text.size())
        throw tools::ToolError(text, "an icon size is a whole number of pixels");
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("lastline_atlas", [&] {
        std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 5 && args[0] == "raster") {
            // The sheet comes before the SVG on the command line but after it in the call, hence 3
            // before 2.
            tools::Rasteriser::Rasterise(args[1], args[3], args[2], args[4]);
            return 0;
        }
        if (args.size() == 5 && args[0] == "icon") {
            tools::Rasteriser::RasteriseIcon(args[1], args[2], IconSize(args[3]), args[4]);
            return 0;
        }
        if (args.size() == 5 && args[0] == "sheet")
            return PackSheet(args[1], args[2], args[3], args[4]);
        if (args.size() == 3 && args[0] == "png") {
            // Load and Save each choose the format by the file's extension, so this one line
            // converts in whichever direction the two names ask.
            tools::Image::Load(args[1]).Save(args[2]);
            return 0;
        }
        if (args.size() >= 2 && args[0] == "index") {
            // What follows the folder is taken as the sheet names, in the order given; with none,
            // the list is empty.
            tools::AtlasBuilder::WriteIndex({args.begin() + 2, args.end()}, args[1]);
            return 0;
        }
        std::fprintf(stderr,
                     "usage: lastline_atlas raster <rsvg-convert> <sheet> <svg> <png>\n"
                     "       lastline_atlas icon <rsvg-convert> <svg> <size> <png>\n"
                     "       lastline_atlas sheet <name> <svg dir> <png dir> <atlas dir>\n"
                     "       lastline_atlas index <atlas dir> <sheet>...\n"
                     "       lastline_atlas png <page.qoi> <page.png>\n");
        // Reached by an unknown command and by a known one with the wrong number of arguments.
        return 2;
    });
}

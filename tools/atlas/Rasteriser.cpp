/*
 * Both ways of drawing go through Draw, which runs the converter as a child process with a time
 * limit and turns a failed run into a ToolError naming the SVG. Sprites have their source checked
 * before the drawing, icons have the finished picture measured after it. Where a run fails or an
 * icon has the wrong size, the PNG is removed before the throw.
 */
#include "tools/atlas/Rasteriser.h"

#include <chrono>
#include <vector>

#include "tools/atlas/SvgSource.h"
#include "tools/common/ChildProcess.h"
#include "tools/common/Image.h"
#include "tools/common/ToolError.h"

namespace tools {
namespace {

// A sprite or an icon is drawn in well under a second; one that takes minutes never ends.
constexpr std::chrono::seconds kDrawingTime{120};

void Draw(const std::filesystem::path& rsvg, const std::filesystem::path& svg,
          const std::filesystem::path& png, std::vector<std::string> sizeArgs) {
    std::filesystem::create_directories(png.parent_path());
    std::vector<std::string> args{"--format=png", "--output=" + png.string()};
    args.insert(args.end(), sizeArgs.begin(), sizeArgs.end());
    args.push_back(svg.string());
    ChildProcess::Options drawing;
    drawing.timeout = kDrawingTime;
    ChildEnd drawn = ChildProcess::Run(rsvg, args, drawing);
    if (drawn.exitCode != 0) {
        // A failed run may have left part of a picture at the output path; removing a file that is
        // not there does no harm.
        std::filesystem::remove(png);
        std::string said = drawn.err.substr(0, drawn.err.find('\n'));
        // A timed-out child was killed by a signal, so its code is 137 and not 0, and it gets here
        // too.
        if (drawn.timedOut)
            said = "it did not end within " + std::to_string(kDrawingTime.count()) + " s";
        throw ToolError(svg.string(), "rsvg-convert cannot draw it: " + said);
    }
}

}  // namespace

void Rasteriser::Rasterise(const std::filesystem::path& rsvg, const std::filesystem::path& svg,
                           const std::string& sheet, const std::filesystem::path& png) {
    // The result is not needed: the call is made for its refusal, which comes before any PNG is
    // written.
    SvgSource::Read(svg, sheet);
    Draw(rsvg, svg, png, {});
}

void Rasteriser::RasteriseIcon(const std::filesystem::path& rsvg, const std::filesystem::path& svg,
                               int size, const std::filesystem::path& png) {
    if (size <= 0) throw ToolError(svg.string(), "an icon needs a size above 0");
    const std::string side = std::to_string(size);
    Draw(rsvg, svg, png, {"--width=" + side, "--height=" + side, "--keep-aspect-ratio"});
    // A theme looks an icon up by its folder's size: one of another size is drawn blurred.
    Image drawn = Image::Load(png);
    // With its aspect ratio kept, a 100x50 SVG asked for at 64 comes out 64x32 and is refused
    // here.
    if (drawn.width() != size || drawn.height() != size) {
        std::filesystem::remove(png);
        throw ToolError(svg.string(), "drawn " + std::to_string(drawn.width()) + "x" +
                                          std::to_string(drawn.height()) + " where the icon is " +
                                          side + "x" + side + ": the icon must be square");
    }
}

}  // namespace tools

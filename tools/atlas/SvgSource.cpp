/*
 * Reads a sprite's SVG into its name, px size, pivot, named points and gray wish, without keeping
 * the drawing itself. Read checks as it goes and throws a ToolError with the file's path at the
 * first thing it refuses, so a returned source has passed all the checks. The helpers each parse
 * or check one part of the document.
 */
#include "tools/atlas/SvgSource.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

// A length such as "120" or "120px"; other units have no meaning for a raster size.
int ReadPixels(const std::string& file, const pugi::xml_node& root, const char* attribute) {
    std::string text = root.attribute(attribute).as_string();
    if (text.empty()) throw ToolError(file, std::string("the svg root has no ") + attribute);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    std::string_view rest(end);
    // `end` shows where the number stopped: "120px" leaves "px" and passes, "120pt" does not.
    // "12.5" fails the floor test, and so does "nan", which slips through both range comparisons
    // but never equals itself.
    if (end == text.c_str() || !(rest.empty() || rest == "px") || value < 1 || value > 4096 ||
        value != std::floor(value))
        throw ToolError(file, std::string(attribute) + " \"" + text +
                                  "\" is not a whole number of px from 1 to 4096");
    return static_cast<int>(value);
}

// Accepts "3,4" and "3 4", and refuses anything after the second number, such as "3,4,5".
Point2 ReadPoint(const std::string& file, const std::string& text, const std::string& what) {
    std::istringstream in(text);
    Point2 p;
    // Preset so that a pair parted by a space passes the comma test below; it is read from the
    // text only when the text has a comma.
    char comma = ',';
    std::string rest;
    bool ok = static_cast<bool>(in >> p.x);
    if (ok && text.find(',') != std::string::npos) ok = static_cast<bool>(in >> comma);
    ok = ok && comma == ',' && static_cast<bool>(in >> p.y) && !(in >> rest);
    if (!ok || !std::isfinite(p.x) || !std::isfinite(p.y))
        throw ToolError(file, what + " \"" + text + "\" is not two numbers");
    return p;
}

// A viewBox of another size would scale the drawing, and the pivot and points, which are kept as
// written, would no longer match the raster's px. A missing viewBox is accepted, and its origin is
// not checked.
void CheckViewBox(const std::string& file, const pugi::xml_node& root, int width, int height) {
    std::string text = root.attribute("viewBox").as_string();
    if (text.empty()) return;
    for (char& c : text)
        if (c == ',') c = ' ';
    std::istringstream in(text);
    double x = 0, y = 0, w = 0, h = 0;
    if (!(in >> x >> y >> w >> h))
        throw ToolError(file, "viewBox \"" + text + "\" is not four numbers");
    // The tolerance lets a size written with a small rounding error pass.
    if (std::abs(w - width) > 0.01 || std::abs(h - height) > 0.01) {
        std::ostringstream what;
        what << "viewBox size " << w << "x" << h << " differs from width x height " << width << "x"
             << height;
        throw ToolError(file, what.str());
    }
}

// The art is hand-written shapes only: a picture inside or a file outside would not travel.
void CheckSelfContained(const std::string& file, const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view tag = child.name();
        if (tag == "image" || tag == "svg:image")
            throw ToolError(file, "embedded picture <image> (draw it with shapes)");
        for (const char* attr : {"href", "xlink:href"}) {
            std::string_view ref = child.attribute(attr).as_string();
            // "#glow" points inside the same file and passes; "other.svg#glow" and data URIs are
            // refused. A missing attribute reads as empty and passes too.
            if (!ref.empty() && ref.front() != '#')
                throw ToolError(file, "reference to another file \"" + std::string(ref) + "\"");
        }
        CheckSelfContained(file, child);
    }
}

}  // namespace

SvgSource SvgSource::Read(const std::filesystem::path& path, const std::string& sheet) {
    const std::string file = path.string();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed)
        throw ToolError(file, std::string("not valid XML (") + parsed.description() + " at byte " +
                                  std::to_string(parsed.offset) + ")");
    pugi::xml_node root = doc.document_element();
    std::string_view tag = root.name();
    if (tag != "svg" && tag != "svg:svg") throw ToolError(file, "the root element is not <svg>");

    // The stem becomes part of the sprite's name and of the PNG's file name, so "hero_1" is
    // accepted and "Hero-1" is not.
    const std::string stem = path.stem().string();
    for (char c : stem)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            throw ToolError(file, "the file name may hold only a-z, 0-9 and _");

    SvgSource source;
    source.name = sheet + "/" + stem;
    source.path = path;
    source.width = ReadPixels(file, root, "width");
    source.height = ReadPixels(file, root, "height");
    CheckViewBox(file, root, source.width, source.height);
    CheckSelfContained(file, root);

    // The middle is the default, which may fall on half a px: a width of 121 gives 60.5.
    source.pivot = {source.width / 2.0, source.height / 2.0};
    // True when the attribute exists, even if empty, so data-pivot="" is an error and does not
    // fall back to the middle.
    if (pugi::xml_attribute pivot = root.attribute("data-pivot"))
        source.pivot = ReadPoint(file, pivot.as_string(), "data-pivot");

    std::istringstream points(root.attribute("data-points").as_string());
    std::string entry;
    // Entries are split at white space, so within one the numbers need a comma: "head:12,-4
    // foot:3,9" gives two points, while "head:12 -4" fails.
    while (points >> entry) {
        std::size_t colon = entry.find(':');
        if (colon == 0 || colon == std::string::npos)
            throw ToolError(file, "data-points entry \"" + entry + "\" is not name:x,y");
        std::string name = entry.substr(0, colon);
        if (source.points.count(name))
            throw ToolError(file, "data-points names \"" + name + "\" twice");
        source.points[name] = ReadPoint(file, entry.substr(colon + 1), "data-points " + name);
    }
    std::istringstream variants(root.attribute("data-variants").as_string());
    std::string variant;
    while (variants >> variant) {
        if (variant != "gray")
            throw ToolError(file, "data-variants knows only \"gray\", not \"" + variant + "\"");
        // Only records the wish; no gray copy is made here. Repeating "gray" changes nothing.
        source.wantsGray = true;
    }
    return source;
}

}  // namespace tools

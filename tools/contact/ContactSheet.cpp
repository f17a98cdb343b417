/*
 * Reads the atlas folder's index and sheet files, cuts each sprite out of its page and paints them
 * all into a single PNG grid. ReadSheets gathers everything in memory first, because the height of
 * the output depends on how many sprites each sheet has. Write then walks the sheets twice, once
 * to add up the height and once to draw, and both walks must use the same row arithmetic. DrawCell
 * paints one sprite with its marks and two lines of text, which come from a Writer that keeps its
 * fonts open for the whole run.
 */
#include "tools/contact/ContactSheet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/common/Image.h"
#include "tools/common/ToolError.h"

namespace tools {
namespace {

using nlohmann::json;

constexpr int kColumns = 14;
constexpr int kCellWidth = 176;
constexpr int kBoxHeight = 150;
// The 40 px under the box hold two lines of text, which DrawCell puts 2 and 21 px below the box.
constexpr int kCellHeight = kBoxHeight + 40;
constexpr int kHeaderHeight = 40;
constexpr int kMargin = 8;
constexpr Rgba kBackground{222, 214, 200, 255};
constexpr Rgba kBox{196, 186, 172, 255};
constexpr Rgba kHeader{90, 58, 30, 255};
constexpr Rgba kInk{43, 29, 20, 255};
constexpr Rgba kPivot{220, 30, 30, 255};
constexpr Rgba kPoint{20, 90, 230, 255};

json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw ToolError(path.string(), "cannot read");
    // With exceptions switched off, the parser returns a discarded value for bad input, so the
    // error can name the file.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw ToolError(path.string(), "not valid JSON");
    return doc;
}

// The pivot and the points are in the sprite's own unscaled pixels, counted from its top-left
// corner; DrawCell scales them along with the picture.
struct Sprite {
    std::string name;
    Image picture;
    double pivotX, pivotY;
    std::vector<std::pair<double, double>> points;
};

struct Sheet {
    std::string name;
    std::vector<Sprite> sprites;
};

class Writer {
public:
    explicit Writer(const std::filesystem::path& font) : fontPath_(font) {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    }
    ~Writer() {
        // The fonts have to be closed before TTF_Quit shuts down the library they belong to.
        for (auto& [size, font] : fonts_)
            TTF_CloseFont(font);
        TTF_Quit();
    }
    // A copy would close the same fonts a second time.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The line of text, shrunk until it fits maxWidth (and cut at the end if even that fails).
    Image Text(std::string text, int size, Rgba colour, int maxWidth) {
        int w = 0, h = 0;
        // Tries each size down to 10 and leaves the loop at 9 if none of them fits; only then does
        // the cutting below have anything to do.
        for (; size > 9; --size) {
            TTF_SizeUTF8(Font(size), text.c_str(), &w, &h);
            if (w <= maxWidth) break;
        }
        while (text.size() > 1 && TTF_SizeUTF8(Font(size), text.c_str(), &w, &h) == 0 &&
               w > maxWidth)
            text.pop_back();
        SDL_Surface* s = TTF_RenderUTF8_Blended(Font(size), text.c_str(),
                                                SDL_Color{colour.r, colour.g, colour.b, 255});
        if (!s) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
        Image image = Image::FromSurface(s);
        SDL_FreeSurface(s);
        return image;
    }

private:
    // Opens each size once and keeps it, since Text may try several sizes for every label. A font
    // enters the map only after it has opened, so a null is never stored.
    TTF_Font* Font(int size) {
        auto it = fonts_.find(size);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
        if (!font)
            throw ToolError(fontPath_.string(),
                            std::string("cannot open the font: ") + TTF_GetError());
        fonts_[size] = font;
        return font;
    }

    std::filesystem::path fontPath_;
    std::map<int, TTF_Font*> fonts_;
};

std::vector<Sheet> ReadSheets(const std::filesystem::path& atlasDir) {
    json index = ReadJson(atlasDir / "index.json");
    std::vector<Sheet> sheets;
    for (const std::string name : index.at("sheets")) {
        std::filesystem::path file = atlasDir / (name + ".json");
        json doc = ReadJson(file);
        std::vector<Image> pages;
        // A page is listed either as a plain file name or as an object with the name under "file".
        for (const nlohmann::json& page : doc.at("pages"))
            pages.push_back(Image::Load(
                atlasDir / (page.is_object() ? page.at("file") : page).get<std::string>()));
        Sheet sheet{name, {}};
        for (const auto& [spriteName, s] : doc.at("sprites").items()) {
            std::size_t page = s.at("page");
            if (page >= pages.size()) throw ToolError(file.string(), spriteName + ": no such page");
            Sprite sprite{spriteName,
                          pages[page].Region(s.at("x"), s.at("y"), s.at("w"), s.at("h")),
                          s.at("pivot")[0],
                          s.at("pivot")[1],
                          {}};
            if (auto pieces = s.find("pieces"); pieces != s.end()) {
                // A picture in pieces: put together again on its empty whole.
                sprite.picture = Image(s.at("w"), s.at("h"));
                // Each piece is six numbers: its x and y on the page, its x and y in the whole
                // picture, then its width and height. All pieces come from the sprite's one page,
                // and the pad of 0 keeps a piece from spilling over its neighbours.
                for (const json& p : *pieces)
                    sprite.picture.BlitExtruded(pages[page].Region(p[0], p[1], p[4], p[5]), p[2],
                                                p[3], 0);
            }
            // Only the positions are kept; the points' names are not drawn.
            for (const auto& [pointName, p] : s.at("points").items())
                sprite.points.emplace_back(p[0], p[1]);
            sheet.sprites.push_back(std::move(sprite));
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

// Two crossing bars, 3 px thick and 2 * arm + 1 long, centred on (x, y). An arm of 2 gives bars of
// 5 px, short enough to look like a dot; an arm of 4 gives a 9 px cross.
void Mark(Image& image, int x, int y, Rgba colour, int arm) {
    image.FillRect(x - arm, y - 1, 2 * arm + 1, 3, colour);
    image.FillRect(x - 1, y - arm, 3, 2 * arm + 1, colour);
}

void DrawCell(Image& out, Writer& writer, const Sheet& sheet, const Sprite& sprite, int x, int y) {
    out.FillRect(x, y, kCellWidth - 4, kBoxHeight, kBox);
    const Image& pic = sprite.picture;
    // Shrinks to fit the box and never enlarges. A 328x100 picture gets min(1, 164/328, 142/100) =
    // 0.5, so it is drawn 164x50 at x + 4, y + 50.
    double scale =
        std::min({1.0, (kCellWidth - 12.0) / pic.width(), (kBoxHeight - 8.0) / pic.height()});
    int w = static_cast<int>(std::lround(pic.width() * scale));
    int h = static_cast<int>(std::lround(pic.height() * scale));
    int px = x + (kCellWidth - 4 - w) / 2, py = y + (kBoxHeight - h) / 2;
    out.DrawScaled(pic, px, py, scale);
    for (const auto& [ax, ay] : sprite.points)
        Mark(out, px + static_cast<int>(ax * scale), py + static_cast<int>(ay * scale), kPoint, 2);
    // Drawn after the points, so the pivot stays visible where they coincide.
    Mark(out, px + static_cast<int>(sprite.pivotX * scale),
         py + static_cast<int>(sprite.pivotY * scale), kPivot, 4);

    // Drops the sheet's name and the one character after it, so "ui/button" on sheet "ui" is
    // labelled "button". A sprite name shorter than its sheet's name makes substr throw.
    std::string stem = sprite.name.substr(sheet.name.size() + 1);
    Image label = writer.Text(stem, 15, kInk, kCellWidth - 6);
    out.DrawScaled(label, x, y + kBoxHeight + 2, 1.0);
    std::string size = std::to_string(pic.width()) + "x" + std::to_string(pic.height());
    if (scale < 1.0) size += "  (shown at " + std::to_string(static_cast<int>(scale * 100)) + "%)";
    Image info = writer.Text(size, 12, kInk, kCellWidth - 6);
    out.DrawScaled(info, x, y + kBoxHeight + 21, 1.0);
}

}  // namespace

void ContactSheet::Write(const std::filesystem::path& atlasDir, const std::filesystem::path& font,
                         const std::filesystem::path& out) {
    std::vector<Sheet> sheets = ReadSheets(atlasDir);
    int height = kMargin;
    for (const Sheet& sheet : sheets) {
        // Rounds up to whole rows: 14 sprites take one row, 15 take two and an empty sheet takes
        // none.
        int rows = static_cast<int>((sheet.sprites.size() + kColumns - 1) / kColumns);
        height += kHeaderHeight + rows * kCellHeight + kMargin;
    }
    const int width = 2 * kMargin + kColumns * kCellWidth;
    // Without sheets the height is only the margin of 8, so the minimum of 64 leaves room for the
    // note below.
    Image image(width, std::max(height, 64), kBackground);
    Writer writer(font);
    int y = kMargin;
    if (sheets.empty()) {
        Image note = writer.Text("no sprites yet", 22, kInk, width);
        image.DrawScaled(note, kMargin, y, 1.0);
    }
    for (const Sheet& sheet : sheets) {
        image.FillRect(kMargin, y, width - 2 * kMargin, kHeaderHeight - 6, kHeader);
        std::string title = sheet.name + "  (" + std::to_string(sheet.sprites.size()) + " sprites)";
        image.DrawScaled(writer.Text(title, 22, {255, 255, 255, 255}, width), kMargin + 8, y + 3,
                         1.0);
        y += kHeaderHeight;
        for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
            int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
            DrawCell(image, writer, sheet, sheet.sprites[i], kMargin + col * kCellWidth,
                     y + row * kCellHeight);
        }
        // Has to advance by the same amount as the height sum above, or the last sheets would run
        // past the bottom of the picture.
        y += static_cast<int>((sheet.sprites.size() + kColumns - 1) / kColumns) * kCellHeight +
             kMargin;
    }
    image.Save(out);
}

}  // namespace tools

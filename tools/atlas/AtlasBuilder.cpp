/*
 * Turns measured sprites into page positions, then paints and describes the pages. Layout packs
 * the smaller sprites together at several page widths, keeps the best result and appends one page
 * for each large sprite; the grouped Layout runs this once a group and joins the results. Write
 * trusts those positions, so it must get the same sprite list, in the same order, as the Layout
 * call. Ordering falls back on names, which keeps page numbers and files the same whatever order
 * the sprites arrive in.
 */
#include "tools/atlas/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "tools/atlas/SkylinePacker.h"
#include "tools/common/Image.h"
#include "tools/common/ToolError.h"

namespace tools {
namespace {

// Tried from narrow to wide; a later width replaces an earlier one only when strictly better, so
// ties go to the narrower page.
constexpr int kCandidateWidths[] = {256, 512, 1024, 2048, 4096};

// One packing at a fixed width with the figures used to compare it: the summed used area of its
// pages and the longest edge found on any of them.
struct Attempt {
    AtlasLayout layout;
    long long area = 0;
    int side = 0;
};

// First fit: each sprite goes on the earliest page with room, and a new page opens when none has
// any. One sprite too wide for `width` rules out the whole attempt, so the result is empty rather
// than partial.
std::optional<Attempt> TryWidth(const std::vector<SvgSource>& sprites,
                                const std::vector<std::size_t>& order, int width) {
    const int pad = 2 * AtlasBuilder::kPadding;
    std::vector<SkylinePacker> pages;
    Attempt attempt;
    // Sized for the whole sheet because entries are stored by sprite index, not packing order; the
    // large sprites' entries stay at their defaults until Layout fills them.
    attempt.layout.sprites.resize(sprites.size());
    for (std::size_t i : order) {
        int w = sprites[i].width + pad, h = sprites[i].height + pad;
        if (w > width || h > AtlasBuilder::kMaxPage) return std::nullopt;
        std::optional<Placement> spot;
        std::size_t page = 0;
        for (; page < pages.size() && !spot; ++page)
            spot = pages[page].Insert(w, h);
        if (spot) {
            // The loop's increment runs once more after a hit: a sprite placed on page 0 leaves
            // the loop with `page` at 1.
            --page;
        } else {
            // Here `page` equals the old page count, which is the index the new page gets.
            pages.emplace_back(width, AtlasBuilder::kMaxPage);
            spot = pages.back().Insert(w, h);
        }
        // The packer places the box with its border, so a box at (0, 0) puts the picture itself at
        // (2, 2).
        attempt.layout.sprites[i] = {i, static_cast<int>(page), spot->x + AtlasBuilder::kPadding,
                                     spot->y + AtlasBuilder::kPadding, {}};
    }
    for (const SkylinePacker& p : pages) {
        // Pages shrink to the part in use; the 4096 height given to the packer is only a ceiling.
        attempt.layout.pages.emplace_back(p.usedWidth(), p.usedHeight());
        attempt.area += static_cast<long long>(p.usedWidth()) * p.usedHeight();
        attempt.side = std::max({attempt.side, p.usedWidth(), p.usedHeight()});
    }
    return attempt;
}

// Writes whole values as integers (54, not 54.0) and leaves fractions alone. The 1e9 bound keeps
// the cast within range.
nlohmann::json Number(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e9) return static_cast<long long>(v);
    return v;
}

nlohmann::json Pair(const Point2& p) {
    return nlohmann::json::array({Number(p.x), Number(p.y)});
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // A file that could not be opened also leaves the stream failed, so this check reports it too.
    if (!out) throw ToolError(path.string(), "cannot write");
}

}  // namespace

AtlasLayout AtlasBuilder::Layout(const std::vector<SvgSource>& sprites) {
    std::vector<std::size_t> order;
    std::vector<std::size_t> alone;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // The threshold is 1,036,800 square pixels and inclusive: 1920 x 540 gets its own page,
        // while 1280 x 720 (921,600) is packed with the others.
        bool large = static_cast<long long>(sprites[i].width) * sprites[i].height >= kOwnPageArea;
        (large ? alone : order).push_back(i);
    }
    // Tallest first packs a skyline tightly; the name settles ties so output never wobbles.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const SvgSource &l = sprites[a], &r = sprites[b];
        if (l.height != r.height) return l.height > r.height;
        if (l.width != r.width) return l.width > r.width;
        return l.name < r.name;
    });
    // Checked before any packing, since TryWidth would just return nothing at every width. Past
    // this point the 4096 width can take each sprite: the largest side allowed is 4092, plus 2 px
    // on either side.
    for (std::size_t i : order)
        if (sprites[i].width + 2 * kPadding > kMaxPage ||
            sprites[i].height + 2 * kPadding > kMaxPage)
            throw ToolError(sprites[i].path.string(), "larger than an atlas page (" +
                                                          std::to_string(kMaxPage - 2 * kPadding) +
                                                          " px with its border)");

    std::optional<Attempt> best;
    for (int width : kCandidateWidths) {
        if (order.empty()) break;
        std::optional<Attempt> a = TryWidth(sprites, order, width);
        if (!a) continue;
        // Fewest pages wins, then the smallest area, then the shortest longest edge: one 512 x 512
        // page beats one 1024 x 256 page of equal area.
        auto key = [](const Attempt& t) {
            return std::make_tuple(t.layout.pages.size(), t.area, t.side);
        };
        if (!best || key(*a) < key(*best)) best = std::move(a);
    }
    AtlasLayout layout = best ? best->layout : AtlasLayout{};
    // Needed when every sprite is large: no attempt was made, and the loop below writes by sprite
    // index.
    layout.sprites.resize(sprites.size());
    std::sort(alone.begin(), alone.end(),
              [&](std::size_t a, std::size_t b) { return sprites[a].name < sprites[b].name; });
    for (std::size_t i : alone) {
        const int page = static_cast<int>(layout.pages.size());
        if (sprites[i].pieces.empty()) {
            // The page is exactly the picture and its border: 1920 x 1080 gives a page of 1924 x
            // 1084.
            layout.sprites[i] = {i, page, kPadding, kPadding, {}};
            layout.pages.emplace_back(sprites[i].width + 2 * kPadding,
                                      sprites[i].height + 2 * kPadding);
            continue;
        }
        // The widest piece sets the page width, so each piece fits across and only the height can
        // run out.
        int width = 0;
        for (const Piece& piece : sprites[i].pieces)
            width = std::max(width, piece.w + 2 * kPadding);
        SkylinePacker packer(width, kMaxPage);
        PackedSprite packed{i, page, 0, 0, {}};
        // Pieces go in their given order, because Write pairs packed.pieces[k] with the sprite's
        // pieces[k].
        for (const Piece& piece : sprites[i].pieces) {
            std::optional<Placement> spot =
                packer.Insert(piece.w + 2 * kPadding, piece.h + 2 * kPadding);
            if (!spot) throw ToolError(sprites[i].path.string(), "its pieces do not fit a page");
            packed.pieces.emplace_back(spot->x + kPadding, spot->y + kPadding);
        }
        layout.sprites[i] = packed;
        layout.pages.emplace_back(packer.usedWidth(), packer.usedHeight());
    }
    return layout;
}

// Packs each group as if it were a whole sheet, then maps the result back. For a group holding
// sprites {4, 7} that starts after three pages, part.sprites[1] on its page 0 becomes
// layout.sprites[7] on page 3. Each sprite must be in exactly one group; one left out would keep a
// default entry pointing at sprite 0.
AtlasLayout AtlasBuilder::Layout(const std::vector<SvgSource>& sprites,
                                 const std::vector<PageGroup>& groups) {
    AtlasLayout layout;
    layout.sprites.resize(sprites.size());
    for (const PageGroup& group : groups) {
        std::vector<SvgSource> members;
        for (std::size_t i : group.sprites)
            members.push_back(sprites[i]);
        AtlasLayout part = Layout(members);
        const int firstPage = static_cast<int>(layout.pages.size());
        for (std::size_t k = 0; k < group.sprites.size(); ++k) {
            PackedSprite packed = part.sprites[k];
            packed.source = group.sprites[k];
            packed.page += firstPage;
            layout.sprites[group.sprites[k]] = packed;
        }
        // pageScenes grows in step with pages, so both share one index.
        for (const auto& page : part.pages) {
            layout.pages.push_back(page);
            layout.pageScenes.push_back(group.scenes);
        }
    }
    return layout;
}

void AtlasBuilder::Write(const std::string& sheet, const std::vector<SvgSource>& sprites,
                         const AtlasLayout& layout, const std::filesystem::path& pngDir,
                         const std::filesystem::path& outDir) {
    std::filesystem::create_directories(outDir);
    // A sheet that shrank must not leave an old page behind.
    for (const auto& entry : std::filesystem::directory_iterator(outDir)) {
        std::string file = entry.path().filename().string();
        const std::string ending = entry.path().extension().string();
        // Only digits may stand between the underscore and the extension. For sheet "ui",
        // "ui_12.png" has its first non-digit at 5, which is 9 - 4, and is removed; "ui_big_0.png"
        // stops at 3, not 8, and stays, as it belongs to another sheet.
        if (file.rfind(sheet + "_", 0) == 0 && (ending == ".png" || ending == ".qoi") &&
            file.find_first_not_of("0123456789", sheet.size() + 1) == file.size() - 4)
            std::filesystem::remove(entry.path());
    }

    std::vector<Image> pages;
    for (auto [w, h] : layout.pages)
        pages.emplace_back(w, h);
    nlohmann::json spriteTable = nlohmann::json::object();
    for (const PackedSprite& packed : layout.sprites) {
        const SvgSource& s = sprites[packed.source];
        std::filesystem::path png = pngDir / (s.path.stem().string() + ".png");
        Image picture = Image::Load(png);
        if (s.isGrayCopy) picture.Grey();
        // Positions were computed from the declared size, so a picture of another size would not
        // match the space kept for it.
        if (picture.width() != s.width || picture.height() != s.height)
            throw ToolError(s.path.string(), "rasterised to " + std::to_string(picture.width()) +
                                                 "x" + std::to_string(picture.height()) +
                                                 " instead of its width x height");
        Image& page = pages[static_cast<std::size_t>(packed.page)];
        nlohmann::json entry = {{"page", packed.page}, {"x", packed.x}, {"y", packed.y},
                                {"w", s.width},        {"h", s.height}, {"pivot", Pair(s.pivot)}};
        if (s.pieces.empty()) {
            page.BlitExtruded(picture, packed.x, packed.y, kPadding);
        } else {
            // [x, y in the page, x, y, w, h in the sprite]
            nlohmann::json pieces = nlohmann::json::array();
            for (std::size_t k = 0; k < s.pieces.size(); ++k) {
                const Piece& piece = s.pieces[k];
                auto [px, py] = packed.pieces[k];
                page.BlitExtruded(picture.Region(piece.x, piece.y, piece.w, piece.h), px, py,
                                  kPadding);
                pieces.push_back({px, py, piece.x, piece.y, piece.w, piece.h});
            }
            entry["pieces"] = pieces;
        }
        nlohmann::json points = nlohmann::json::object();
        for (const auto& [name, p] : s.points)
            points[name] = Pair(p);
        entry["points"] = points;
        spriteTable[s.name] = entry;
    }

    nlohmann::json pageNames = nlohmann::json::array();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::string name = sheet + "_" + std::to_string(i) + ".qoi";
        pages[i].Save(outDir / name);
        nlohmann::json page = {{"file", name}};
        // The ungrouped Layout leaves pageScenes empty, hence the bounds check; a page without
        // scenes gets no "scenes" field at all.
        if (i < layout.pageScenes.size() && !layout.pageScenes[i].empty())
            page["scenes"] = layout.pageScenes[i];
        pageNames.push_back(page);
    }
    // nlohmann::json sorts object keys, so the sprite table comes out in name order however the
    // sprites were listed.
    nlohmann::json doc = {
        {"pixelsPerUnit", kPixelsPerUnit}, {"pages", pageNames}, {"sprites", spriteTable}};
    WriteText(outDir / (sheet + ".json"), doc.dump(1));
}

void AtlasBuilder::WriteIndex(const std::vector<std::string>& sheets,
                              const std::filesystem::path& outDir) {
    std::filesystem::create_directories(outDir);
    std::vector<std::string> sorted = sheets;
    // Sorting a copy makes the index independent of the order in which the caller names the
    // sheets.
    std::sort(sorted.begin(), sorted.end());
    nlohmann::json doc = {{"pixelsPerUnit", kPixelsPerUnit}, {"sheets", sorted}};
    WriteText(outDir / "index.json", doc.dump(1));
}

}  // namespace tools

/*
 * Turns the JSON text of a sprite sheet into a checked SheetTable, or into one line that says what
 * is wrong with it. Read fetches the text and hands it to Parse, which takes the pages first, then
 * the sprites that refer to them by index, and last compares the sprites with the sizes in the
 * page headers. The helpers report a broken field by throwing JsonFault inside the body that Parse
 * gives to JsonFile::Guard, so a caller gets either a whole table or null, not a half-filled one.
 * The registered loader leaves its tables with Resources, and PagesDrawnIn searches those.
 */
#include "engine/render/SheetTable.h"

#include <algorithm>
#include <optional>

#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/LaterAssets.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = JsonValue;

// No page is larger; a number past it is no pixel of a page.
constexpr long long kMaxPixels = 1 << 16;

float Number(const Json& j, const std::string& where) {
    return JsonFile::Number(j, where);
}

// Reads a required field between `minimum` and kMaxPixels, both ends allowed. The bounds are
// tested on the wide integer before the cast, so the cast to int cannot lose anything. Positions
// and page numbers pass 0 as the minimum, widths and heights pass 1.
int WholeNumber(const Json& object, const char* field, const std::string& where, int minimum) {
    std::optional<Json> it = object.find(field);
    if (!it) throw JsonFault{where + ": \"" + field + "\" is missing"};
    if (!it->is_number_integer() || it->integer() < minimum || it->integer() > kMaxPixels) {
        throw JsonFault{where + ": \"" + field + "\" must be a whole number of " +
                        std::to_string(minimum) + " or more"};
    }
    return static_cast<int>(it->integer());
}

// Takes exactly two numbers. They may be fractions, negative or outside the sprite, since no range
// is checked here.
Vec2 Pair(const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw JsonFault{where + " must be a pair [x, y]"};
    return {Number(j[0], where), Number(j[1], where)};
}

// [[x, y on the page, x, y, w, h in the sprite], ...], each piece inside the sprite.
std::vector<Sprite::Piece> Pieces(const Json& list, const SheetSprite& sprite,
                                  const std::string& where) {
    // The sprite's rect must be filled in before this is called, because each piece is measured
    // against its size.
    const std::string what = where + ": \"pieces\"";
    if (!list.is_array() || list.empty())
        throw JsonFault{what + " must list [x, y, x, y, w, h] pieces"};
    std::vector<Sprite::Piece> pieces;
    for (Json p : list) {
        if (!p.is_array() || p.size() != 6)
            throw JsonFault{what + " must list [x, y, x, y, w, h] pieces"};
        float n[6];
        for (std::size_t i = 0; i < 6; ++i) {
            // The first four numbers are positions and may be 0; the last two are the width and
            // height and must be at least 1. The type is tested first, so integer() is asked only
            // of a whole number.
            if (!p[i].is_number_integer() || p[i].integer() < (i < 4 ? 0 : 1) ||
                p[i].integer() > kMaxPixels)
                throw JsonFault{what + " must hold whole numbers, sizes of 1 or more"};
            n[i] = static_cast<float>(p[i].integer());
        }
        // Both rectangles take the same width and height, so a piece has one size on the page and
        // in the sprite. [10, 20, 0, 5, 30, 40] gives source {10, 20, 30, 40} and place {0, 5, 30,
        // 40}, which needs a sprite at least 30 wide and 45 high.
        Sprite::Piece piece{{n[0], n[1], n[4], n[5]}, {n[2], n[3], n[4], n[5]}};
        // Only the right and bottom edges need a test: the loop above has already refused negative
        // positions. A piece that ends exactly on the sprite's edge is accepted.
        if (piece.place.right() > sprite.rect.w || piece.place.bottom() > sprite.rect.h)
            throw JsonFault{what + ": a piece lies outside the sprite"};
        pieces.push_back(piece);
    }
    return pieces;
}

// A page is its file's name, or {"file": name, "scenes": [scene, ...]}.
SheetPage Page(const Json& page, const std::filesystem::path& folder) {
    // The short form is the name itself; the object form replaces `name` with its "file" value, so
    // both forms share the string check and the path building below. Without "scenes" the list
    // stays empty and PagesDrawnIn does not report the page.
    Json name = page;
    SheetPage read;
    if (page.is_object()) {
        std::optional<Json> file = page.find("file");
        if (!file) throw JsonFault{"a page must name its \"file\""};
        name = *file;
        if (std::optional<Json> scenes = page.find("scenes")) {
            if (!scenes->is_array()) throw JsonFault{"a page's \"scenes\" must list scene names"};
            for (Json scene : *scenes) {
                if (!scene.is_string())
                    throw JsonFault{"a page's \"scenes\" must list scene names"};
                read.scenes.emplace_back(scene.string());
            }
        }
    }
    if (!name.is_string()) throw JsonFault{"\"pages\" must hold file names"};
    read.file = folder / std::string(name.string());
    // The error_code overload makes a failed file query answer false instead of throwing, so it
    // ends in the same message as an absent page, unless LaterAssets says the file is still
    // coming.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(read.file, ec) && !LaterAssets::IsComing(read.file)) {
        throw JsonFault{"page " + read.file.string() + " is missing"};
    }
    return read;
}

// A page whose header is broken, claims more than a page may hold, or is too small for the
// sprites the sheet puts on it would pass a start that draws nothing, and cost memory or show
// nothing later: checked here, from each page's header alone. A page still coming (the
// browser's later packs) is checked as it is read.
void CheckPages(const std::vector<SheetPage>& pages, const std::vector<SheetSprite>& sprites) {
    // Runs parallel to `pages`, so that sprite.page indexes both.
    std::vector<std::optional<PictureDimensions>> sizes;
    for (const SheetPage& page : pages) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(page.file, ec)) {
            // An empty entry keeps the later sizes at their own page's index, and tells the sprite
            // loop that there is nothing to compare with yet.
            sizes.emplace_back();
            continue;
        }
        std::string why;
        std::optional<PictureDimensions> size = PictureSize::OfFile(page.file, &why);
        if (!size) throw JsonFault{"page " + page.file.string() + " " + why};
        if (size->width == 0 || size->height == 0 || size->width > PictureSize::kMaxSide ||
            size->height > PictureSize::kMaxSide) {
            throw JsonFault{"page " + page.file.string() + " says it is " +
                            std::to_string(size->width) + "x" + std::to_string(size->height) +
                            ", not a size a page may have (1 to " +
                            std::to_string(PictureSize::kMaxSide) + " a side)"};
        }
        sizes.push_back(size);
    }
    // Left and top need no test, as sheet positions are 0 or more. Touching the edge is allowed:
    // on a page 128 wide, x 96 with w 32 reaches 128 and fits, while x 97 does not. The values are
    // whole and at most 65536, so the float sums are exact.
    const auto outside = [](const Rect& r, const PictureDimensions& size) {
        return r.x + r.w > static_cast<float>(size.width) ||
               r.y + r.h > static_cast<float>(size.height);
    };
    for (const SheetSprite& sprite : sprites) {
        // The index is in range because Parse has checked it against the page list before the
        // sprite was stored.
        const std::optional<PictureDimensions>& size = sizes[sprite.page];
        if (!size) continue;
        // A sprite cut in pieces lies on its page as its pieces, not as its whole rectangle.
        bool off = sprite.pieces.empty() && outside(sprite.rect, *size);
        for (const Sprite::Piece& piece : sprite.pieces)
            off = off || outside(piece.source, *size);
        if (off) {
            throw JsonFault{"sprite " + Quoted(sprite.name) + " lies outside its page " +
                            pages[sprite.page].file.string() + " (" + std::to_string(size->width) +
                            "x" + std::to_string(size->height) + ")"};
        }
    }
}

}  // namespace

// `why` collects the message of whichever step failed, reading or parsing, and `error` is written
// only when there is no table; it may be null. The pages are looked for in the folder that holds
// the sheet file.
std::shared_ptr<SheetTable> SheetTable::Read(std::string_view sheet, std::string* error) {
    std::filesystem::path file;
    std::string why;
    std::optional<std::string> text = JsonFile::Read(sheet, "atlases", "sprite sheet", file, why);
    std::shared_ptr<SheetTable> table =
        text ? Parse(*text, file.parent_path(), file.string(), &why) : nullptr;
    if (!table && error) *error = why;
    return table;
}

std::shared_ptr<SheetTable> SheetTable::Parse(std::string_view json,
                                              const std::filesystem::path& folder,
                                              std::string_view file, std::string* error) {
    auto table = std::make_shared<SheetTable>();
    table->file_ = std::string(file);
    // The body fills the table in place and leaves by a throw at the first fault. What was stored
    // up to then is dropped, because the table is returned only when Guard answers true.
    bool ok = JsonFile::Guard(file, "sheet", error, [&] {
        const JsonTree tree = JsonTree::Parse(json);
        const Json root = tree.root();
        if (!root.is_object()) throw JsonFault{"the sheet must be a JSON object"};
        // An absent "pixelsPerUnit" leaves the default from the class. Zero and negative values
        // are refused, since sprites divide by this number.
        if (std::optional<Json> ppu = root.find("pixelsPerUnit")) {
            table->pixelsPerUnit_ = Number(*ppu, "\"pixelsPerUnit\"");
            if (table->pixelsPerUnit_ <= 0) throw JsonFault{"\"pixelsPerUnit\" must be above 0"};
        }
        std::optional<Json> pages = root.find("pages");
        if (!pages || !pages->is_array() || pages->empty()) {
            throw JsonFault{"\"pages\" must list the page pictures"};
        }
        // Pages come before sprites, because each sprite's page number is checked against this
        // list. The order is kept, as the number is a position in it.
        for (Json page : *pages)
            table->pages_.push_back(Page(page, folder));
        std::optional<Json> sprites = root.find("sprites");
        if (!sprites || !sprites->is_object()) throw JsonFault{"\"sprites\" must be an object"};
        table->sprites_.reserve(sprites->size());
        for (std::size_t i = 0; i < sprites->size(); ++i) {
            const std::string name(sprites->key(i));
            // The sprite's name goes in front of a fault's text only when there is one: a
            // sheet holds hundreds of sprites.
            const std::string where;
            try {
                const Json s = (*sprites)[i];
                if (!s.is_object()) throw JsonFault{where + " must be an object"};
                int page = WholeNumber(s, "page", where, 0);
                // With two pages, 0 and 1 are accepted and 2 is a fault. CheckPages and
                // SpriteAtlas::From index by this number without testing it again.
                if (page >= static_cast<int>(table->pages_.size())) {
                    throw JsonFault{where + ": \"page\" " + std::to_string(page) +
                                    " is not in \"pages\""};
                }
                SheetSprite sprite;
                sprite.name = name;
                sprite.page = static_cast<std::size_t>(page);
                sprite.rect = {static_cast<float>(WholeNumber(s, "x", where, 0)),
                               static_cast<float>(WholeNumber(s, "y", where, 0)),
                               static_cast<float>(WholeNumber(s, "w", where, 1)),
                               static_cast<float>(WholeNumber(s, "h", where, 1))};
                // The pivot defaults to the middle of the sprite, so a 40 x 60 sprite gets (20,
                // 30). It is measured from the sprite's own top-left, not from the page's.
                sprite.pivot = {sprite.rect.w * 0.5f, sprite.rect.h * 0.5f};
                if (std::optional<Json> p = s.find("pivot"))
                    sprite.pivot = Pair(*p, where + ": \"pivot\"");
                if (std::optional<Json> ps = s.find("points")) {
                    if (!ps->is_object()) throw JsonFault{where + ": \"points\" must be an object"};
                    for (std::size_t k = 0; k < ps->size(); ++k) {
                        const std::string point(ps->key(k));
                        sprite.points[point] = Pair((*ps)[k], where + ": point " + Quoted(point));
                    }
                }
                if (std::optional<Json> ps = s.find("pieces"))
                    sprite.pieces = Pieces(*ps, sprite, where);
                table->sprites_.push_back(std::move(sprite));
            } catch (const JsonFault& fault) {
                // Rethrown with the sprite's name in front, so the helpers need not know which
                // sprite they are reading.
                throw JsonFault{"sprite " + Quoted(name) + fault.what};
            }
        }
        // Comes last because it needs all the pages and sprites, and opens page files only once
        // the sheet's own text has passed.
        CheckPages(table->pages_, table->sprites_);
    });
    return ok ? table : nullptr;
}

void SheetTable::RegisterLoader() {
    // A loader can only answer with a pointer, so the message is logged here. Kept leaves the
    // table in Resources after its users let go, which spares later atlas loads a second read.
    Resources::RegisterLoader<SheetTable>(
        [](std::string_view sheet) -> std::shared_ptr<SheetTable> {
            std::string error;
            std::shared_ptr<SheetTable> table = Read(sheet, &error);
            if (!table) Log::Error(error);
            return table;
        },
        Resources::Lifetime::Kept);
}

// Searches only tables that are already loaded and does not load any. Scene names must match
// exactly. A page that names the scene twice is added once, but a file listed by two tables
// appears twice, as nothing removes duplicates.
std::vector<std::filesystem::path> SheetTable::PagesDrawnIn(std::string_view scene) {
    std::vector<std::filesystem::path> files;
    Resources::ForEachLoaded<SheetTable>([&](const std::string&, const SheetTable& table) {
        for (const SheetPage& page : table.pages()) {
            if (std::find(page.scenes.begin(), page.scenes.end(), scene) != page.scenes.end())
                files.push_back(page.file);
        }
    });
    return files;
}

}  // namespace engine

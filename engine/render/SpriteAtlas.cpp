/*
 * Turns the JSON description of a sheet into textures and named sprites, and teaches Resources to
 * fetch both by name. Load reads the text and passes it to Parse, which fills a fresh atlas in a
 * fixed order: scale, then pages, then the sprites that refer to them. A fault anywhere drops the
 * whole atlas, so callers get a complete sheet or null. Sprite requests go through the atlas of
 * their sheet and end in Find.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

float Number(const Json& j, const std::string& where) {
    return JsonFile::Number(j, where);
}

// Reads a required integer field. A value written as 3.0 is refused too, because the JSON library
// stores it as a floating-point number.
int WholeNumber(const Json& object, const char* field, const std::string& where, int minimum) {
    auto it = object.find(field);
    if (it == object.end()) throw JsonFault{where + ": \"" + field + "\" is missing"};
    if (!it->is_number_integer() || it->get<long long>() < minimum) {
        throw JsonFault{where + ": \"" + field + "\" must be a whole number of " +
                        std::to_string(minimum) + " or more"};
    }
    return it->get<int>();
}

Vec2 Pair(const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw JsonFault{where + " must be a pair [x, y]"};
    return {Number(j[0], where), Number(j[1], where)};
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view sheet) {
    std::filesystem::path file;
    std::string error;
    std::optional<std::string> text = JsonFile::Read(sheet, "atlases", "sprite sheet", file, error);
    // When the read fails, Parse is skipped and `error` still holds what Read put there, so one
    // log call serves both kinds of failure.
    std::shared_ptr<SpriteAtlas> atlas =
        text ? Parse(*text, file.parent_path(), file.string(), &error) : nullptr;
    if (!atlas) Log::Error(error);
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view json,
                                                const std::filesystem::path& folder,
                                                std::string_view file, std::string* error) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->file_ = std::string(file);
    bool ok = JsonFile::Guard(file, "sheet", error, [&] {
        Json root = Json::parse(json);
        if (!root.is_object()) throw JsonFault{"the sheet must be a JSON object"};
        // The scale is optional: without it the atlas keeps Sprite::kPixelsPerUnit. It has to be
        // settled before the sprites loop, since each sprite is handed the value when it is built.
        if (auto ppu = root.find("pixelsPerUnit"); ppu != root.end()) {
            atlas->pixelsPerUnit_ = Number(*ppu, "\"pixelsPerUnit\"");
            if (atlas->pixelsPerUnit_ <= 0) throw JsonFault{"\"pixelsPerUnit\" must be above 0"};
        }
        auto pages = root.find("pages");
        if (pages == root.end() || !pages->is_array() || pages->empty()) {
            throw JsonFault{"\"pages\" must list the page pictures"};
        }
        for (const Json& page : *pages) {
            if (!page.is_string()) throw JsonFault{"\"pages\" must hold file names"};
            std::filesystem::path picture = folder / page.get<std::string>();
            // With an error code the check reports trouble by returning false instead of throwing,
            // so a path that can't be examined is reported as a missing page as well.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(picture, ec)) {
                throw JsonFault{"page " + picture.string() + " is missing"};
            }
            // Textures keep the order of the "pages" array, because sprites refer to them by
            // index.
            atlas->pages_.push_back(Texture::FromFile(picture));
        }
        auto sprites = root.find("sprites");
        if (sprites == root.end() || !sprites->is_object())
            throw JsonFault{"\"sprites\" must be an object"};
        for (const auto& [name, s] : sprites->items()) {
            std::string where = "sprite " + Quoted(name);
            if (!s.is_object()) throw JsonFault{where + " must be an object"};
            int page = WholeNumber(s, "page", where, 0);
            // Indices start at 0: with two pages, 0 and 1 pass and 2 is refused. This keeps the
            // pages_[page] lookup below within the vector.
            if (page >= static_cast<int>(atlas->pages_.size())) {
                throw JsonFault{where + ": \"page\" " + std::to_string(page) +
                                " is not in \"pages\""};
            }
            // Position may be 0 but width and height start at 1, so no sprite has an empty
            // rectangle.
            Rect rect{static_cast<float>(WholeNumber(s, "x", where, 0)),
                      static_cast<float>(WholeNumber(s, "y", where, 0)),
                      static_cast<float>(WholeNumber(s, "w", where, 1)),
                      static_cast<float>(WholeNumber(s, "h", where, 1))};
            // The default pivot is the middle, in pixels from the rectangle's own corner: a 40 by
            // 60 sprite gets (20, 30). A "pivot" in the file replaces both numbers.
            Vec2 pivot{rect.w * 0.5f, rect.h * 0.5f};
            if (auto p = s.find("pivot"); p != s.end()) pivot = Pair(*p, where + ": \"pivot\"");
            Sprite::Points points;
            if (auto ps = s.find("points"); ps != s.end()) {
                if (!ps->is_object()) throw JsonFault{where + ": \"points\" must be an object"};
                for (const auto& [point, xy] : ps->items()) {
                    points[point] = Pair(xy, where + ": point " + Quoted(point));
                }
            }
            atlas->sprites_[name] = std::make_shared<Sprite>(
                name, atlas->pages_[page], rect, pivot, atlas->pixelsPerUnit_, std::move(points));
        }
    });
    // On failure the partly filled atlas is released here, along with the pages it had already
    // loaded.
    return ok ? atlas : nullptr;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    // emplace reports true just for a name that was not in the set yet, which limits the warning
    // to one per name even if a sprite is asked for every frame. The set is mutable so that this
    // const lookup can record it.
    if (reportedMissing_.emplace(name).second) Log::Warning(file_, " has no sprite ", Quoted(name));
    return nullptr;
}

void SpriteAtlas::RegisterLoaders() {
    Resources::RegisterLoader<SpriteAtlas>(&SpriteAtlas::Load);
    Resources::RegisterLoader<Sprite>([](std::string_view name) -> std::shared_ptr<Sprite> {
        // The first slash ends the sheet name: "zombies/zombie_1_head" has it at 7, giving the
        // sheet "zombies". A slash at 0 would leave no sheet name to load.
        std::size_t slash = name.find('/');
        if (slash == std::string_view::npos || slash == 0) {
            Log::Warning("a sprite is named \"sheet/stem\", not ", Quoted(name));
            return nullptr;
        }
        auto atlas = Resources::Load<SpriteAtlas>(name.substr(0, slash));
        // Find gets the full name, not the stem, because the atlas keys its sprites by the full
        // name.
        return atlas ? atlas->Find(name) : nullptr;
    });
}

}  // namespace engine

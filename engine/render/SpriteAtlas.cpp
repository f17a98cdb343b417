/*
 * Makes shared sprites out of a sheet's table and answers lookups by full name. Load takes the
 * table from Resources and Parse makes one from text; both build the atlas through From. A sprite
 * request goes through its sheet's atlas, which in turn needs the table's loader, so
 * RegisterLoaders registers all three.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view sheet) {
    std::shared_ptr<SheetTable> table = Resources::Load<SheetTable>(sheet);
    return table ? From(*table) : nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view json,
                                                const std::filesystem::path& folder,
                                                std::string_view file, std::string* error) {
    std::shared_ptr<SheetTable> table = SheetTable::Parse(json, folder, file, error);
    return table ? From(*table) : nullptr;
}

// Textures are pushed in the table's page order, since s.page is an index into pages_. Sprites on
// one page share its texture, and a repeated name keeps the last sprite.
std::shared_ptr<SpriteAtlas> SpriteAtlas::From(const SheetTable& table) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->file_ = table.file();
    atlas->pixelsPerUnit_ = table.pixelsPerUnit();
    for (const SheetPage& page : table.pages())
        atlas->pages_.push_back(Texture::FromFile(page.file));
    for (const SheetSprite& s : table.sprites()) {
        atlas->sprites_[s.name] =
            std::make_shared<Sprite>(s.name, atlas->pages_[s.page], s.rect, s.pivot,
                                     atlas->pixelsPerUnit_, s.points, s.pieces);
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    // The insertion succeeds only for a name not seen before, which limits the warning to once per
    // atlas object.
    if (reportedMissing_.emplace(name).second) Log::Warning(file_, " has no sprite ", Quoted(name));
    return nullptr;
}

void SpriteAtlas::RegisterLoaders() {
    SheetTable::RegisterLoader();
    Resources::RegisterLoader<SpriteAtlas>(&SpriteAtlas::Load);
    Resources::RegisterLoader<Sprite>([](std::string_view name) -> std::shared_ptr<Sprite> {
        std::size_t slash = name.find('/');
        if (slash == std::string_view::npos || slash == 0) {
            Log::Warning("a sprite is named \"sheet/stem\", not ", Quoted(name));
            return nullptr;
        }
        // "zombies/zombie_1_head" loads the sheet "zombies", then looks up the whole name, because
        // the atlas is keyed by full names.
        auto atlas = Resources::Load<SpriteAtlas>(name.substr(0, slash));
        return atlas ? atlas->Find(name) : nullptr;
    });
}

}  // namespace engine

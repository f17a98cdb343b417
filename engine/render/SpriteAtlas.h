#pragma once
// A sheet of sprites as the content pipeline packs it: atlases/<sheet>.json beside its page
// pictures. Sprites are found by their full name, "sheet/stem"; through Resources,
// Load<Sprite>("zombies/zombie_1_head") makes the sheet's sprites once and shares them while
// something holds one. The sheet's table (SheetTable) is read once in a run; its pages are
// read when a scene that draws them starts or when first drawn, and go with the last sprite.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SheetTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteAtlas {
public:
    // <asset folder>/atlases/<sheet>.json; null, with one line naming the file and what is
    // wrong with it, when it is missing or broken.
    [[nodiscard]] static std::shared_ptr<SpriteAtlas> Load(std::string_view sheet);
    // The same from text; `folder` holds the pages, `file` names the source in messages.
    [[nodiscard]] static std::shared_ptr<SpriteAtlas> Parse(std::string_view json,
                                                            const std::filesystem::path& folder,
                                                            std::string_view file,
                                                            std::string* error);
    // The sheet's sprites, each on a picture of its page, from its table.
    [[nodiscard]] static std::shared_ptr<SpriteAtlas> From(const SheetTable& table);
    // Lets Resources load "sheet" as an atlas (and as its table) and "sheet/stem" as a sprite.
    static void RegisterLoaders();

    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
    [[nodiscard]] std::size_t spriteCount() const { return sprites_.size(); }
    // Null (and a warning, once per name) when the sheet has no such sprite.
    [[nodiscard]] std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    float pixelsPerUnit_ = Sprite::kPixelsPerUnit;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::string file_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine

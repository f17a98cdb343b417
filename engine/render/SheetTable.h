#pragma once
// A sheet of sprites as the content pipeline writes it, atlases/<sheet>.json: its page pictures
// (each with the scenes that draw it, which read it ahead while they start) and where every
// sprite lies on them. Plain data, read and checked once in a run: the start-up check keeps
// what it read, and each later load of the sheet makes its sprites from the table without
// reading the file again (Resources keeps the kind).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SheetPage {
    std::filesystem::path file;
    std::vector<std::string> scenes;  // the scenes that draw it and read it ahead
};

struct SheetSprite {
    std::string name;  // "sheet/stem"
    std::size_t page = 0;
    Rect rect;
    Vec2 pivot;
    Sprite::Points points;
    std::vector<Sprite::Piece> pieces;  // empty: the sprite is its rect
};

class SheetTable {
public:
    // <asset folder>/atlases/<sheet>.json; null, with one line naming the file and what is
    // wrong with it in `error`, when it is missing or broken.
    [[nodiscard]] static std::shared_ptr<SheetTable> Read(std::string_view sheet,
                                                          std::string* error);
    // The same from text; `folder` holds the pages, `file` names the source in messages.
    [[nodiscard]] static std::shared_ptr<SheetTable> Parse(std::string_view json,
                                                           const std::filesystem::path& folder,
                                                           std::string_view file,
                                                           std::string* error);
    // Lets Resources load "sheet" as a table, kept once read.
    static void RegisterLoader();
    // The page files of every table read so far that `scene` draws.
    [[nodiscard]] static std::vector<std::filesystem::path> PagesDrawnIn(std::string_view scene);

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] const std::vector<SheetPage>& pages() const { return pages_; }
    [[nodiscard]] const std::vector<SheetSprite>& sprites() const { return sprites_; }

private:
    std::string file_;
    float pixelsPerUnit_ = Sprite::kPixelsPerUnit;
    std::vector<SheetPage> pages_;
    std::vector<SheetSprite> sprites_;
};

}  // namespace engine

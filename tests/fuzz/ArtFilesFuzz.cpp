// Feeds arbitrary bytes to the readers of the art the engine loads: a sprite sheet's table, a
// character rig and an atlas page's QOI picture. A file that does not read says why in one
// line naming it; one that reads holds only what its reader allows (pieces inside their
// sprite, a picture of the size it announced).

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/render/QoiImage.h"
#include "engine/render/SheetTable.h"

namespace {

void OneLine(const std::string& why, std::string_view file) {
    if (why.rfind(std::string(file) + ": ", 0) != 0 || why.find('\n') != std::string::npos)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string why;
    // The pages of a fuzzed sheet name files in a folder that is not there: those are refused
    // too, after everything before them was read.
    if (auto sheet = engine::SheetTable::Parse(text, "/nonexistent", "sheet.json", &why)) {
        for (const engine::SheetSprite& sprite : sheet->sprites()) {
            if (sprite.page >= sheet->pages().size()) std::abort();
            for (const engine::Sprite::Piece& piece : sprite.pieces) {
                if (piece.place.right() > sprite.rect.w || piece.place.bottom() > sprite.rect.h)
                    std::abort();
            }
        }
    } else {
        OneLine(why, "sheet.json");
    }
    why.clear();
    if (!engine::Rig::Parse(text, "rig.json", &why)) OneLine(why, "rig.json");
    why.clear();
    if (auto picture = engine::QoiImage::Decode(std::span(bytes, size), &why)) {
        if (picture->rgba.size() != std::size_t{4} * picture->width * picture->height) std::abort();
    } else if (why.empty() || why.find('\n') != std::string::npos) {
        std::abort();
    }
    return 0;
}

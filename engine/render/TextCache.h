#pragma once
// Text pictures shared by everything that shows the same words in the same style (a
// hundred "-12" damage numbers are one texture). An entry lives while someone holds it.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

struct RenderedText {
    std::shared_ptr<Texture> texture;
    int blockWidth = 0;  // pixels of the lines, without the outline's room
    int blockHeight = 0;
    int padding = 0;  // the outline's room on each side
};

class TextCache {
public:
    // Null when the text has nothing to draw or no font can be had.
    [[nodiscard]] std::shared_ptr<const RenderedText> Get(TextRasterizer& rasterizer,
                                                          std::string_view text,
                                                          const TextStyle& style);
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator<(const Key& o) const {
            if (text != o.text) return text < o.text;
            return style < o.style;
        }
    };

    std::map<Key, std::weak_ptr<const RenderedText>> entries_;
    int missesSincePurge_ = 0;
};

}  // namespace engine

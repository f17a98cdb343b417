/*
 * Looks a picture up by text and style, and composes it when no living copy exists. The map holds
 * weak pointers, so the callers' shared pointers alone decide how long a picture lasts.
 */
#include "engine/render/TextCache.h"

namespace engine {

std::shared_ptr<const RenderedText> TextCache::Get(TextRasterizer& rasterizer,
                                                   std::string_view text, const TextStyle& style) {
    Key key{std::string(text), style};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    // Expired entries keep their keys in the map, so every 64th miss sweeps them out.
    if (++missesSincePurge_ >= 64) {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
        missesSincePurge_ = 0;
    }
    std::optional<LaidOutText> laid = TextLayout::Compose(rasterizer, text, style);
    // Failures are not stored; the next request tries again.
    if (!laid) return nullptr;
    auto rendered = std::make_shared<RenderedText>();
    rendered->blockWidth = laid->blockWidth;
    rendered->blockHeight = laid->blockHeight;
    rendered->padding = laid->padding;
    rendered->texture = Texture::FromPixels(std::move(laid->image));
    entries_[std::move(key)] = rendered;
    return rendered;
}

}  // namespace engine

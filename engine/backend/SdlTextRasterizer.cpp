/*
 * Measures lines of text and renders them to bitmaps, all from one font file opened at many sizes.
 * LineWidth, LineHeight and RenderLine each begin by asking Font for the size they need, and
 * answer 0 or nothing when it has none to give. They share the open fonts and the scratch string,
 * so a font pointer is good only until a later call closes that font.
 */
#include "engine/backend/SdlTextRasterizer.h"

#include <algorithm>

#include "engine/backend/SdlBitmap.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

}  // namespace

SdlTextRasterizer::SdlTextRasterizer() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error("cannot start the font library: ", TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    CloseAll();
    if (ttfReady_) TTF_Quit();
}

void SdlTextRasterizer::CloseAll() {
    for (OpenFont& f : fonts_)
        TTF_CloseFont(f.font);
    fonts_.clear();
}

TTF_Font* SdlTextRasterizer::Font(int pixelSize, int outline) {
    if (!ttfReady_) return nullptr;
    std::filesystem::path path = App::AssetFolder() / kFontFile;
    // Open fonts are matched by size and outline alone, so those of the old file must close, or
    // they would be handed out for the new one.
    if (path != path_) {  // the game (or a test) moved its asset folder
        CloseAll();
        path_ = path;
    }
    // Clamped before the search, so sizes 600 and 512 share one font; the outline's upper limit is
    // the clamped size.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    outline = std::clamp(outline, 0, pixelSize);
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        if (it->pixelSize == pixelSize && it->outline == outline) {
            fonts_.splice(fonts_.begin(), fonts_, it);
            return it->font;
        }
    }
    if (failedPath_ == path.string()) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(path.string().c_str(), pixelSize, 0);
    if (!font) {
        failedPath_ = path.string();
        Log::Error("cannot open the font ", failedPath_, ": ", TTF_GetError(),
                   "; text is not drawn");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.push_front({pixelSize, outline, font});
    // The new font is already at the front, so the 17th closes the one unused for longest, not
    // itself.
    if (fonts_.size() > kMaxOpenFonts) {
        TTF_CloseFont(fonts_.back().font);
        fonts_.pop_back();
    }
    return font;
}

bool SdlTextRasterizer::Available() {
    return Font(16, 0) != nullptr;
}

int SdlTextRasterizer::LineWidth(std::string_view utf8, int pixelSize) {
    TTF_Font* font = Font(pixelSize, 0);
    if (!font || utf8.empty()) return 0;
    // A view need not end in a zero byte, and SDL_ttf reads up to one.
    scratch_.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlTextRasterizer::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize, 0);
    return font ? TTF_FontLineSkip(font) : 0;
}

std::optional<Bitmap> SdlTextRasterizer::RenderLine(std::string_view utf8, int pixelSize,
                                                    int outline) {
    TTF_Font* font = Font(pixelSize, outline);
    if (!font || utf8.empty()) return std::nullopt;
    scratch_.assign(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, scratch_.c_str(), {255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    std::optional<Bitmap> image = SdlBitmap::Copy(rendered);
    SDL_FreeSurface(rendered);
    return image;
}

}  // namespace engine

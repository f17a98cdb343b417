#pragma once
// Text through SDL_ttf with the game's bundled CJK font (fonts/wqy-microhei.ttc in the asset
// folder). A font is opened per pixel size and outline width, the most recent few kept.

#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <string>

#include "engine/backend/InstalledAssets.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class SdlTextRasterizer final : public TextRasterizer {
public:
    static constexpr const char* kFontFile = InstalledAssets::kFontFile;

    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    [[nodiscard]] bool Available() override;
    [[nodiscard]] int LineWidth(std::string_view utf8, int pixelSize) override;
    [[nodiscard]] int LineHeight(int pixelSize) override;
    [[nodiscard]] std::optional<Bitmap> RenderLine(std::string_view utf8, int pixelSize,
                                                   int outline) override;

private:
    struct OpenFont {
        int pixelSize;
        int outline;
        TTF_Font* font;
    };

    TTF_Font* Font(int pixelSize, int outline);
    void CloseAll();

    static constexpr std::size_t kMaxOpenFonts = 16;
    std::filesystem::path path_;  // the font file the open fonts came from
    std::list<OpenFont> fonts_;   // most recently used first
    std::string failedPath_;      // reported already; not tried again
    std::string scratch_;         // the line as a C string
    bool ttfReady_ = false;
};

}  // namespace engine

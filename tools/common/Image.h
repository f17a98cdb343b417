#pragma once
// An RGBA picture in memory (straight alpha, 8 bits a channel, rows top to bottom), loaded from
// and saved to PNG through SDL_image, or to the QOI files the game's atlas pages are (a path
// ending in .qoi).

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace tools {

struct Rgba {  // four bytes, as a page stores a pixel
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
public:
    static Image Load(const std::filesystem::path& path);
    // A copy of any SDL surface (a rendered line of text, say).
    static Image FromSurface(SDL_Surface* surface);

    Image() = default;
    Image(int width, int height, Rgba fill = {});

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba c) { pixels_[Index(x, y)] = c; }

    // Copies src with its top-left at (x, y) and repeats its edge pixels `pad` px outwards,
    // so a filtered lookup at the sprite's border never reads a neighbour's colour.
    void BlitExtruded(const Image& src, int x, int y, int pad);
    // Draws src over this picture (alpha blending), scaled by `scale` with a box filter.
    void DrawScaled(const Image& src, int x, int y, double scale);
    // Greys every pixel (and darkens it a little), keeping its alpha: the locked look.
    void Grey();
    void FillRect(int x, int y, int w, int h, Rgba c);
    // A copy of the top-left w x h corner.
    [[nodiscard]] Image Cropped(int w, int h) const;
    [[nodiscard]] Image Region(int x, int y, int w, int h) const;

    void Save(const std::filesystem::path& path) const;

private:
    [[nodiscard]] std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void Blend(int x, int y, double r, double g, double b, double a);

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace tools

/*
 * Pictures are held as rows of 4-byte RGBA pixels without padding, and the drawing methods work on
 * that array directly. Loading and saving go through the QOI codec or SDL_image by the file's
 * extension, and fail with a ToolError naming the file. Colour is not premultiplied in storage;
 * Blend and DrawScaled weight it by alpha as they work and divide the weight out again.
 */
#include "tools/common/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/QoiImage.h"
#include "tools/common/ToolError.h"

namespace tools {
namespace {

// The comparison minds case: a name ending in .QOI goes to SDL_image.
bool IsQoi(const std::filesystem::path& path) {
    return path.extension() == ".qoi";
}

}  // namespace

Image Image::Load(const std::filesystem::path& path) {
    if (IsQoi(path)) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        // Opening a missing file sets failbit, not badbit, and leaves bytes empty, so its
        // existence is asked for separately.
        std::string error = in.bad() || !std::filesystem::exists(path) ? "cannot read it" : "";
        std::optional<engine::Bitmap> picture;
        if (error.empty()) picture = engine::QoiImage::Decode(bytes, &error);
        if (!picture) throw ToolError(path.string(), "cannot read the QOI picture: " + error);
        Image image(picture->width, picture->height);
        std::memcpy(image.pixels_.data(), picture->rgba.data(), picture->rgba.size());
        return image;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        throw ToolError(path.string(), std::string("cannot read the PNG: ") + IMG_GetError());
    Image image = FromSurface(loaded);
    SDL_FreeSurface(loaded);
    return image;
}

// The caller keeps its surface and frees it; only the converted one is freed here. RGBA32 means
// the bytes lie in the order R, G, B, A on any machine.
Image Image::FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) throw std::runtime_error(std::string("cannot convert a picture: ") + SDL_GetError());
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each is found by the pitch and copied alone.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(&image.pixels_[image.Index(0, y)], row, static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

Image::Image(int width, int height, Rgba fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

// Copies src with its border pixels repeated pad times outwards, so that filtering at its edge
// meets its own colours. For a width of 4 and a pad of 2, dx runs from -2 to 5 and sx is 0, 0, 0,
// 1, 2, 3, 3, 3. What falls outside this image is skipped.
void Image::BlitExtruded(const Image& src, int x, int y, int pad) {
    for (int dy = -pad; dy < src.height_ + pad; ++dy) {
        int sy = std::clamp(dy, 0, src.height_ - 1);
        for (int dx = -pad; dx < src.width_ + pad; ++dx) {
            int sx = std::clamp(dx, 0, src.width_ - 1);
            int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            Set(tx, ty, src.At(sx, sy));
        }
    }
}

// Source-over blending, with colour and alpha given from 0 to 1. The test for a above 0 also keeps
// oa above 0, so mix never divides by zero. White at alpha 0.5 over opaque black gives oa 1 and a
// channel of 127.5, rounded to 128.
void Image::Blend(int x, int y, double r, double g, double b, double a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || a <= 0.0) return;
    Rgba& d = pixels_[Index(x, y)];
    double da = d.a / 255.0;
    double oa = a + da * (1.0 - a);
    auto mix = [&](double s, std::uint8_t dc) {
        return static_cast<std::uint8_t>(
            std::lround((s * a + dc / 255.0 * da * (1.0 - a)) / oa * 255.0));
    };
    d = {mix(r, d.r), mix(g, d.g), mix(b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255.0))};
}

// Each target pixel averages the block of source pixels it covers: at scale 0.5 the step is 2, and
// target column 3 reads columns 6 and 7. The scale must be above 0.
void Image::DrawScaled(const Image& src, int x, int y, double scale) {
    int w = std::max(1, static_cast<int>(std::lround(src.width_ * scale)));
    int h = std::max(1, static_cast<int>(std::lround(src.height_ * scale)));
    double step = 1.0 / scale;
    for (int ty = 0; ty < h; ++ty) {
        int sy0 = static_cast<int>(ty * step);
        int sy1 = std::clamp(static_cast<int>((ty + 1) * step), sy0 + 1, src.height_);
        for (int tx = 0; tx < w; ++tx) {
            int sx0 = static_cast<int>(tx * step);
            int sx1 = std::clamp(static_cast<int>((tx + 1) * step), sx0 + 1, src.width_);
            // Box filter over premultiplied colour, so transparent pixels add no dark fringe.
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1 && sy < src.height_; ++sy) {
                for (int sx = sx0; sx < sx1 && sx < src.width_; ++sx) {
                    Rgba c = src.At(sx, sy);
                    double ca = c.a / 255.0;
                    r += c.r / 255.0 * ca;
                    g += c.g / 255.0 * ca;
                    b += c.b / 255.0 * ca;
                    a += ca;
                    ++n;
                }
            }
            if (n == 0 || a <= 0.0) continue;
            // Colour is divided by the summed alpha, but alpha by the pixel count: one opaque red
            // and one clear pixel give pure red at alpha 0.5.
            Blend(x + tx, y + ty, r / a, g / a, b / a, a / n);
        }
    }
}

void Image::Grey() {
    for (Rgba& p : pixels_) {
        double luma = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
        // Squeezes the range as well: black becomes 24 and white 208. Alpha stays as it was.
        auto v = static_cast<std::uint8_t>(std::lround(0.72 * luma + 24.0));
        p.r = p.g = p.b = v;
    }
}

// Clipped to the image, and replaces the pixels, alpha included, rather than blending.
void Image::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int ty = std::max(0, y); ty < std::min(height_, y + h); ++ty)
        for (int tx = std::max(0, x); tx < std::min(width_, x + w); ++tx)
            Set(tx, ty, c);
}

Image Image::Cropped(int w, int h) const {
    return Region(0, 0, w, h);
}

Image Image::Region(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx)
            if (x + tx < width_ && y + ty < height_) out.Set(tx, ty, At(x + tx, y + ty));
    return out;
}

void Image::Save(const std::filesystem::path& path) const {
    if (IsQoi(path)) {
        std::vector<std::uint8_t> bytes = engine::QoiImage::Encode(
            {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size() * 4}, width_,
            height_);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw ToolError(path.string(), "cannot write the QOI picture");
        return;
    }
    // The surface borrows our pixels without copying them, and freeing it leaves them alone. The
    // cast is needed only for SDL's signature, as saving just reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw ToolError(path.string(), std::string("cannot make a surface: ") + SDL_GetError());
    int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is looked at, so the throw leaks nothing.
    SDL_FreeSurface(surface);
    if (result != 0)
        throw ToolError(path.string(), std::string("cannot write the PNG: ") + IMG_GetError());
}

}  // namespace tools

#pragma once
// A picture the device can draw from: an atlas page read from a PNG file, or pixels made in
// memory (text, generated art). The device uploads it the first time it is drawn and keeps
// one upload per file, so every sprite of a sheet shares one texture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    [[nodiscard]] static std::shared_ptr<Texture> FromFile(std::filesystem::path file);
    [[nodiscard]] static std::shared_ptr<Texture> FromPixels(Bitmap pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    [[nodiscard]] const Bitmap* pixels() const { return pixels_ ? &*pixels_ : nullptr; }
    // Size in pixels: known from the start for pixels, once a device has read the file.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // The device side: what the device with this serial uploaded, or nullptr.
    [[nodiscard]] void* NativeFor(std::uint64_t device) const {
        return device == device_ ? native_ : nullptr;
    }
    void Bind(std::uint64_t device, void* native, int width, int height) const;
    // The device let its upload go: the next drawing uploads the picture again.
    void Unbind(std::uint64_t device) const;

private:
    Texture() = default;

    std::filesystem::path file_;
    std::optional<Bitmap> pixels_;
    mutable void* native_ = nullptr;
    mutable std::uint64_t device_ = 0;
    mutable int width_ = 0;
    mutable int height_ = 0;
};

}  // namespace engine

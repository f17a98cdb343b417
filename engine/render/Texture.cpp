/*
 * Creates textures from a path or from pixels and records one device upload at a time, in mutable
 * fields so that const textures can be bound.
 */
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->file_ = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Bitmap pixels) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = pixels.width;
    texture->height_ = pixels.height;
    texture->pixels_ = std::move(pixels);
    return texture;
}

void Texture::Unbind(std::uint64_t device) const {
    // An Unbind from a device whose upload was since replaced leaves the newer one alone.
    if (device_ == device) native_ = nullptr;
}

void Texture::Bind(std::uint64_t device, void* native, int width, int height) const {
    device_ = device;
    native_ = native;
    width_ = width;
    height_ = height;
}

}  // namespace engine

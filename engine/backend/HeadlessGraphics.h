#pragma once
// The drawing device of a headless run: with `keepPicture` a software renderer draws every
// frame into memory (screenshots, pixel tests), otherwise frames are laid out and dropped.

#include <memory>
#include <string>

#include "engine/render/GraphicsDevice.h"

namespace engine {

class HeadlessGraphics {
public:
    // Null (with the reason in `error`) only when a picture was asked for and memory for it
    // could not be had.
    [[nodiscard]] static std::shared_ptr<GraphicsDevice> Create(PixelSize size, bool keepPicture,
                                                                std::string* error);
};

}  // namespace engine

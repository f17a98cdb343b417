/*
 * Forwards requests for a window, an in-memory device, sound and PNG saving to the classes that do
 * the work, handing them the caller's error string to fill.
 */
#include "engine/backend/SdlLibraries.h"

#include "engine/backend/HeadlessGraphics.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/backend/PngFile.h"
#include "engine/backend/SdlWindow.h"

namespace engine {

SdlLibraries& SdlLibraries::Instance() {
    // Built on the first call, so LinkSdlBackend can use it during static initialisation.
    static SdlLibraries backend;
    return backend;
}

SdlBackend::Window SdlLibraries::OpenWindow(const WindowOptions& options, InputSystem* input,
                                            std::string* error) {
    // The unlisted `remember` stays true, so outside a browser a stored size replaces this width
    // and height.
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(
        {options.title, options.width, options.height, options.vsync, options.fullscreen}, error);
    if (!window) return {};
    window->AttachInput(input);
    // Copied before the return, whose first value moves `window` away.
    std::shared_ptr<GraphicsDevice> graphics = window->graphics();
    return {std::move(window), std::move(graphics)};
}

std::shared_ptr<GraphicsDevice> SdlLibraries::DrawIntoMemory(PixelSize size, std::string* error) {
    return HeadlessGraphics::Create(size, true, error);
}

std::unique_ptr<AudioDevice> SdlLibraries::OpenSound(std::string* why) {
    return MixerAudioDevice::Open(why);
}

bool SdlLibraries::SavePng(const Bitmap& picture, const std::filesystem::path& file,
                           std::string* error) {
    return PngFile::Save(picture, file, error);
}

}  // namespace engine

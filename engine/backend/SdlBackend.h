#pragma once
// What the engine asks of SDL and its libraries (a window, drawing into memory, the sound
// device, writing a PNG), behind one seam. The libraries are many (SDL with its video and
// sound drivers, SDL_image, SDL_ttf, SDL_mixer) and a process takes milliseconds to load
// them, so the desktop program keeps them in a module of their own (liblastline_sdl.so),
// loaded the first time a run needs one of these; a headless run that draws nothing never
// loads them. Tests, benchmarks and the browser build link them in instead (SdlLinked).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

class InputSystem;

class SdlBackend {
public:
    static constexpr const char* kSdlModule = "liblastline_sdl.so";

    struct WindowOptions {
        std::string title;
        int width = 1280;
        int height = 720;
        bool vsync = true;
        // Open fullscreen (true) or as a window (false) in this run, whatever is kept.
        std::optional<bool> fullscreen;
    };
    // A window: the system that polls it and feeds the input, and the device drawing into it.
    struct Window {
        std::unique_ptr<EngineSystem> system;
        std::shared_ptr<GraphicsDevice> graphics;
    };

    // The backend linked in, or else the module beside the program (or where an install
    // puts it), loaded the first time; null, with the reason in `error`, when there is none.
    [[nodiscard]] static SdlBackend* Get(std::string* error);
    // A program that links the backend in hands it over here (before the first Get).
    static void Use(SdlBackend* linked);

    virtual ~SdlBackend() = default;

    // Null, with the reason in `error`, when no window can be opened.
    virtual Window OpenWindow(const WindowOptions& options, InputSystem* input,
                              std::string* error) = 0;
    // A device that draws every frame into memory (headless screenshots).
    virtual std::shared_ptr<GraphicsDevice> DrawIntoMemory(PixelSize size, std::string* error) = 0;
    // The sound device, or null with the reason (the game then plays silently).
    virtual std::unique_ptr<AudioDevice> OpenSound(std::string* why) = 0;
    virtual bool SavePng(const Bitmap& picture, const std::filesystem::path& file,
                         std::string* error) = 0;
};

}  // namespace engine

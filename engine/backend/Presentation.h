#pragma once
// Puts the presentation into an engine: drawing, input, the user interface, 2D physics and
// sound, on a real window and sound device or headless. Headless runs the same code with no
// window (the frame is laid out, and drawn into memory when a picture is wanted) and with
// the silent sound device that records what was played. A machine without a sound device
// plays silently; the game never stops for want of sound.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"

namespace engine {

class Engine;

struct PresentationOptions {
    bool headless = false;
    bool keepPicture = false;  // headless: draw every frame into memory (screenshots)
    bool sound = true;         // false: the silent device even with a window
    std::string windowTitle;   // the game's name, which the engine does not know
    PixelSize windowSize{1280, 720};
    PixelSize headlessSize = Screen::kHeadlessSize;
    // Headless: draw with this device instead (a test's stand-in that says how far its
    // pictures are read); null: the usual one.
    std::shared_ptr<GraphicsDevice> headlessDevice{};
    bool vsync = true;
    // The window: fullscreen or not in this run whatever is kept (nothing: as it was left).
    std::optional<bool> fullscreen;
};

class Presentation {
public:
    // False, with the reason in `error`, when the window cannot be opened.
    static bool Install(Engine& engine, const PresentationOptions& options, std::string* error);
    // Lets Resources load sprites, sheets, rigs and sound clips.
    static void RegisterLoaders();
};

}  // namespace engine

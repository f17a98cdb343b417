#include "engine/backend/Presentation.h"

#include <memory>

#include "engine/animation/Rig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/HeadlessGraphics.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/backend/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Presentation::RegisterLoaders() {
    SpriteAtlas::RegisterLoaders();
    Rig::RegisterLoader();
    AudioClip::RegisterLoader();
}

bool Presentation::Install(Engine& engine, const PresentationOptions& options, std::string* error) {
    RegisterLoaders();
    std::unique_ptr<SdlWindow> window;
    std::shared_ptr<GraphicsDevice> graphics;
    if (options.headless) {
        graphics = HeadlessGraphics::Create(options.headlessSize, options.keepPicture, error);
        if (!graphics) return false;
    } else {
        SdlWindow::Options o;
        o.title = options.windowTitle;
        o.width = options.windowSize.width;
        o.height = options.windowSize.height;
        o.vsync = options.vsync;
        o.fullscreen = options.fullscreen;
        window = SdlWindow::Open(o, error);
        if (!window) return false;
        graphics = window->graphics();
    }

    std::unique_ptr<AudioDevice> sound;
    if (!options.headless && options.sound) {
        std::string why;
        sound = MixerAudioDevice::Open(&why);
        if (!sound) Log::Info(why, "; the game plays without sound");
    }
    if (!sound) sound = std::make_unique<NullAudioDevice>();

    // The order is the frame's and the teardown's (Engine::AddSystem): the drawing goes
    // before the window it draws into, and the window before the input it feeds.
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>(graphics));
    SdlWindow* windowSystem = window ? &engine.AddSystem(std::move(window)) : nullptr;
    InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
    if (windowSystem) windowSystem->AttachInput(&input);
    UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>(&input));
    render.SetOverlay(&ui);
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<AudioSystem>(std::move(sound)));
    return true;
}

}  // namespace engine

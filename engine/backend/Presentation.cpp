/*
 * Chooses a drawing device and a sound device from the options, then hands the engine its systems
 * in a fixed order. Whatever can fail for want of a picture is done before the first AddSystem, so
 * a false return leaves no system behind in the engine. Want of sound is no failure: the silent
 * device takes its place.
 */
#include "engine/backend/Presentation.h"

#include <memory>

#include "engine/animation/Rig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/NullGraphicsDevice.h"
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
    // Made this early because the window needs its address. Moving the unique_ptr into the engine
    // later does not move the object, so that address stays good.
    auto input = std::make_unique<InputSystem>();
    SdlBackend::Window window;
    std::shared_ptr<GraphicsDevice> graphics;
    // A device given by the caller wins over keepPicture; without one, keepPicture decides between
    // SDL's drawing into memory and no drawing at all.
    if (options.headless && options.headlessDevice) {
        graphics = options.headlessDevice;
    } else if (options.headless && !options.keepPicture) {
        // Laid out, not drawn: nothing of SDL is needed (nor loaded).
        graphics = std::make_shared<NullGraphicsDevice>(options.headlessSize);
    } else {
        SdlBackend* sdl = SdlBackend::Get(error);
        if (!sdl) return false;
        if (options.headless) {
            graphics = sdl->DrawIntoMemory(options.headlessSize, error);
        } else {
            window = sdl->OpenWindow({options.windowTitle, options.windowSize.width,
                                      options.windowSize.height, options.vsync, options.fullscreen},
                                     input.get(), error);
            graphics = window.graphics;
        }
        if (!graphics) return false;
    }

    std::unique_ptr<AudioDevice> sound;
    if (!options.headless && options.sound) {
        // A reason of its own, so that a missing sound device leaves nothing in the caller's
        // `error` when Install succeeds.
        std::string why;
        SdlBackend* sdl = SdlBackend::Get(&why);
        if (sdl) sound = sdl->OpenSound(&why);
        if (!sound) Log::Info(why, "; the game plays without sound");
    }
    if (!sound) sound = std::make_unique<NullAudioDevice>();

    // The order is the frame's and the teardown's (Engine::AddSystem): the drawing goes
    // before the window it draws into, and the window before the input it feeds.
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>(graphics));
    // Set only when a window was opened; headless runs have no such system.
    if (window.system) engine.AddSystem(std::move(window.system));
    InputSystem& inputSystem = engine.AddSystem(std::move(input));
    UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>(&inputSystem));
    render.SetOverlay(&ui);
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<AudioSystem>(std::move(sound)));
    return true;
}

}  // namespace engine

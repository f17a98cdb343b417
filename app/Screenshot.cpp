/*
 * Has the renderer keep the frame that ends the run and writes it as a PNG afterwards: Arm belongs
 * before the first frame, Write after the last.
 */
#include "app/Screenshot.h"

#include <cstdio>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

void Screenshot::Arm(engine::Engine& engine, const engine::FrameLoop& loop,
                     const engine::FrameLimits& limits) {
    auto* render = engine.GetSystem<engine::RenderSystem>();
    if (!render) return;
    // The test runs later, so the engine and the loop must outlive it; the limits are copied.
    render->CaptureWhen([&engine, &loop, limits] {
        if (engine.quitRequested()) return true;
        // With a limit of 10 this first holds at a count of 9, the frame in hand being the tenth.
        if (limits.frames && loop.framesRun() + 1 >= *limits.frames) return true;
        // The 1e-9 absorbs rounding in the summed frame times.
        return limits.seconds && engine.clock().unscaledTime() + 1e-9 >= *limits.seconds;
    });
}

bool Screenshot::Write(engine::Engine& engine, const std::string& file) {
    auto* render = engine.GetSystem<engine::RenderSystem>();
    if (!render) {
        std::fprintf(stderr, "lastline: cannot write the screenshot %s: nothing is drawn\n",
                     file.c_str());
        return false;
    }
    // A run of no frames still has a picture: the scene as it was built.
    if (!render->capture()) render->CaptureNow();
    std::string error = "nothing was drawn";
    engine::SdlBackend* sdl = render->capture() ? engine::SdlBackend::Get(&error) : nullptr;
    if (!sdl || !sdl->SavePng(*render->capture(), file, &error)) {
        std::fprintf(stderr, "lastline: cannot write the screenshot %s: %s\n", file.c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

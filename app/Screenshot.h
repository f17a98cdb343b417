#pragma once
// --screenshot FILE.png: the last frame of the run, kept as it is drawn and written when the
// run ends.

#include <string>

#include "engine/backend/FrameLoop.h"

namespace engine {
class Engine;
}

class Screenshot {
public:
    // Keeps the frame that ends the run: the last of --frames, the one that reaches --seconds,
    // or the one in which the game quits.
    static void Arm(engine::Engine& engine, const engine::FrameLoop& loop,
                    const engine::FrameLimits& limits);
    // False, with one line on stderr, when the picture cannot be written.
    static bool Write(engine::Engine& engine, const std::string& file);
};

#pragma once
// Drives the engine frame after frame until the game quits or a limit is reached.
// Headless runs take fixed 1/60 s steps as fast as they can; windowed runs measure real
// time and hold the target frame rate.

#include <cstdint>
#include <optional>

namespace engine {

class Engine;

struct FrameLimits {
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::optional<double> seconds;       // stop after this much engine (unscaled) time
    bool fixedStep = false;              // headless: every frame lasts exactly `step`
    double step = 1.0 / 60.0;
};

class FrameLoop {
public:
    FrameLoop(Engine& engine, FrameLimits limits);

    // Runs one frame; false once the loop should end.
    bool Tick();
    // Runs until the end; returns the number of frames run.
    std::int64_t Run();
    [[nodiscard]] std::int64_t framesRun() const { return frames_; }

private:
    [[nodiscard]] bool LimitReached() const;

    Engine& engine_;
    FrameLimits limits_;
    std::int64_t frames_ = 0;
    double lastTick_ = -1.0;
};

}  // namespace engine

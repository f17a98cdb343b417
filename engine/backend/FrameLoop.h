#pragma once
// Drives the engine frame after frame until the game quits or a limit is reached.
// Headless runs take fixed 1/60 s steps as fast as they can; windowed runs measure real
// time and hold the target frame rate. In a browser the page calls the frames (one per
// animation frame) and nothing may block, so the loop skips calls that come too early
// instead of sleeping.
//
// A scenario run hangs its own parts on the loop (FrameHooks): a replay hands it the
// recorded length of every frame instead of the clock's, and scripts, recordings and state
// logs are called just before and after each frame.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

class Engine;

// Whether this platform calls the frames itself (a browser page) rather than a loop of ours.
[[nodiscard]] bool HostPacesFrames();

struct FrameLimits {
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::optional<double> seconds;       // stop after this much engine (unscaled) time
    bool fixedStep = false;              // headless: every frame lasts exactly `step`
    double step = 1.0 / 60.0;
    bool hostPaced = HostPacesFrames();  // never sleep; skip calls before the frame is due
};

struct FrameHooks {
    // How long the next frame lasts, in place of measuring it; nothing ends the run.
    std::function<std::optional<double>()> nextDelta;
    // Just before a frame runs, with its length (the clock still reads the frame's start).
    std::function<void(double delta)> beforeFrame;
    // Just after it ran.
    std::function<void()> afterFrame;
};

class FrameLoop {
public:
    // Seconds on a steady clock; tests pass their own.
    using Clock = std::function<double()>;

    FrameLoop(Engine& engine, FrameLimits limits, Clock now = {});

    void SetHooks(FrameHooks hooks) { hooks_ = std::move(hooks); }

    // Runs one frame (or, host-paced, nothing when called before the frame is due);
    // false once the loop should end.
    bool Tick();
    // Runs until the end; returns the number of frames run.
    std::int64_t Run();
    [[nodiscard]] std::int64_t framesRun() const { return frames_; }

private:
    [[nodiscard]] bool LimitReached() const;
    // The real time the next frame lasted, or nothing when a host-paced call came too early.
    [[nodiscard]] std::optional<double> MeasureFrame();

    Engine& engine_;
    FrameLimits limits_;
    Clock now_;
    FrameHooks hooks_;
    bool outOfFrames_ = false;
    std::int64_t frames_ = 0;
    double lastTick_ = -1.0;
    double nextDue_ = 0.0;
};

// Calls `frame` until it returns false, then `finished`. The desktop loops right here; in a
// browser the page's animation frames call it and this returns at once, keeping both
// functions (and whatever they hold) alive until the end.
void RunFrames(std::function<bool()> frame, std::function<void()> finished);

}  // namespace engine

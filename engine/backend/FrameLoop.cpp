#include "engine/backend/FrameLoop.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

// A host-paced call this share of a frame early still runs the frame: the display's own
// rhythm jitters around the target rate.
constexpr double kEarlySlack = 0.25;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool HostPacesFrames() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

FrameLoop::FrameLoop(Engine& engine, FrameLimits limits, Clock now)
    : engine_(engine), limits_(limits), now_(now ? std::move(now) : Clock(SteadySeconds)) {}

bool FrameLoop::LimitReached() const {
    if (engine_.quitRequested() || outOfFrames_) return true;
    if (limits_.frames && frames_ >= *limits_.frames) return true;
    if (limits_.seconds && engine_.clock().unscaledTime() + 1e-9 >= *limits_.seconds) return true;
    return false;
}

std::optional<double> FrameLoop::MeasureFrame() {
    if (limits_.fixedStep) return limits_.step;
    // Hold the target frame rate (60 when the game sets none).
    int fps = engine_.clock().targetFrameRate();
    double period = 1.0 / (fps > 0 ? fps : 60);
    double now = now_();
    if (lastTick_ < 0.0) {
        lastTick_ = now;
        nextDue_ = now + period;
        return period;
    }
    if (limits_.hostPaced) {
        if (now < nextDue_ - kEarlySlack * period) return std::nullopt;
        // Due times advance by whole periods so that a display faster than the target still
        // averages the target; after a stall (a hidden page) the next frame is simply due one
        // period on, with no burst of frames to catch up.
        nextDue_ += period;
        if (nextDue_ <= now) nextDue_ = now + period;
    } else if (now - lastTick_ < period) {
        std::this_thread::sleep_for(std::chrono::duration<double>(period - (now - lastTick_)));
        now = now_();
    }
    double delta = now - lastTick_;
    lastTick_ = now;
    return delta;
}

bool FrameLoop::Tick() {
    if (LimitReached()) return false;
    std::optional<double> delta;
    if (hooks_.nextDelta) {
        delta = hooks_.nextDelta();
        if (!delta) {
            outOfFrames_ = true;
            return false;
        }
    } else {
        delta = MeasureFrame();
        if (!delta) return true;
    }
    if (hooks_.beforeFrame) hooks_.beforeFrame(*delta);
    engine_.Step(*delta);
    ++frames_;
    if (hooks_.afterFrame) hooks_.afterFrame();
    return !LimitReached();
}

std::int64_t FrameLoop::Run() {
    while (Tick()) {
    }
    return frames_;
}

#ifdef __EMSCRIPTEN__

namespace {

struct HostFrames {
    std::function<bool()> frame;
    std::function<void()> finished;
};

void RunHostFrame(void* arg) {
    auto* frames = static_cast<HostFrames*>(arg);
    if (frames->frame()) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<HostFrames> owned(frames);
    owned->finished();
}

}  // namespace

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
    auto frames = std::make_unique<HostFrames>(HostFrames{std::move(frame), std::move(finished)});
    // 0 frames per second: the browser's animation frames set the rhythm. The page owns the
    // loop from here on, so main may return.
    emscripten_set_main_loop_arg(RunHostFrame, frames.release(), 0, 0);
}

#else

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

#endif

}  // namespace engine

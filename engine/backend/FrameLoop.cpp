#include "engine/backend/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {
namespace {

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FrameLoop::FrameLoop(Engine& engine, FrameLimits limits) : engine_(engine), limits_(limits) {}

bool FrameLoop::LimitReached() const {
    if (engine_.quitRequested()) return true;
    if (limits_.frames && frames_ >= *limits_.frames) return true;
    if (limits_.seconds && engine_.clock().unscaledTime() + 1e-9 >= *limits_.seconds) return true;
    return false;
}

bool FrameLoop::Tick() {
    if (LimitReached()) return false;
    double delta = limits_.step;
    if (!limits_.fixedStep) {
        // Hold the target frame rate (60 when the game sets none).
        int fps = engine_.clock().targetFrameRate();
        double period = 1.0 / (fps > 0 ? fps : 60);
        double now = NowSeconds();
        if (lastTick_ >= 0.0 && now - lastTick_ < period) {
            std::this_thread::sleep_for(std::chrono::duration<double>(period - (now - lastTick_)));
            now = NowSeconds();
        }
        delta = lastTick_ < 0.0 ? period : now - lastTick_;
        lastTick_ = now;
    }
    engine_.Step(delta);
    ++frames_;
    return !LimitReached();
}

std::int64_t FrameLoop::Run() {
    while (Tick()) {
    }
    return frames_;
}

}  // namespace engine

/*
 * Forwards the static time calls to one shared clock pointer, which SetClock must fill before any
 * of them is made.
 */
#include "engine/time/Time.h"

#include <cassert>
#include <utility>

#include "engine/time/Clock.h"

namespace engine {
namespace {

Clock* gClock = nullptr;

Clock& Running() {
    assert(gClock && "no engine is running");
    return *gClock;
}

}  // namespace

float Time::deltaTime() {
    return Running().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Running().unscaledDeltaTime();
}
float Time::timeScale() {
    return Running().timeScale();
}
void Time::SetTimeScale(float scale) {
    Running().SetTimeScale(scale);
}
float Time::time() {
    // As a float this resolves only about 2 ms once it passes 16384 seconds.
    return static_cast<float>(Running().time());
}
float Time::unscaledTime() {
    return static_cast<float>(Running().unscaledTime());
}
std::int64_t Time::frameCount() {
    return Running().frameCount();
}
int Time::targetFrameRate() {
    return Running().targetFrameRate();
}
void Time::SetTargetFrameRate(int fps) {
    Running().SetTargetFrameRate(fps);
}

// Null is accepted and leaves the reads without a clock until the next call.
Clock* Time::SetClock(Clock* clock) {
    return std::exchange(gClock, clock);
}

}  // namespace engine

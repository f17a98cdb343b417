/*
 * Looks up the current engine on each call and forwards to its clock, so no time value is kept
 * here between calls.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() {
    return Engine::Current().clock().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Engine::Current().clock().unscaledDeltaTime();
}
float Time::timeScale() {
    return Engine::Current().clock().timeScale();
}
void Time::SetTimeScale(float scale) {
    Engine::Current().clock().SetTimeScale(scale);
}
float Time::time() {
    // Float coarsens large times: from 131072 seconds, about 36 hours, neighbouring values lie
    // 1/64 second apart.
    return static_cast<float>(Engine::Current().clock().time());
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::Current().clock().unscaledTime());
}
std::int64_t Time::frameCount() {
    return Engine::Current().clock().frameCount();
}
int Time::targetFrameRate() {
    return Engine::Current().clock().targetFrameRate();
}
void Time::SetTargetFrameRate(int fps) {
    Engine::Current().clock().SetTargetFrameRate(fps);
}

}  // namespace engine

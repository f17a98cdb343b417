#pragma once
// Frame time as game code reads it, from the running engine's clock.

#include <cstdint>

namespace engine {

class Clock;

class Time {
public:
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float time();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static std::int64_t frameCount();
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The clock these read: the engine hands its own over as it starts, and the one before
    // back as it goes. Returns the one before.
    static Clock* SetClock(Clock* clock);
};

}  // namespace engine

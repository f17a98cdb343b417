#pragma once
// Frame time as game code reads it, from the running engine's clock.

#include <cstdint>

namespace engine {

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
};

}  // namespace engine

#pragma once
// The engine's clock. Game time is real time times the time scale; at time scale 0 the
// game stands still while real time and the frame count go on.

#include <cstdint>

namespace engine {

class Clock {
public:
    // Starts a frame that lasted `realSeconds` (clamped so that a stall does not fling
    // everything across the screen).
    void Advance(double realSeconds);

    [[nodiscard]] float deltaTime() const { return delta_; }
    [[nodiscard]] float unscaledDeltaTime() const { return unscaledDelta_; }
    [[nodiscard]] float timeScale() const { return scale_; }
    void SetTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] double unscaledTime() const { return unscaledTime_; }
    [[nodiscard]] std::int64_t frameCount() const { return frame_; }
    [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    // Sums of 1/60 s steps land a hair short of round targets; a wait of one second must
    // end on the 60th frame, not the 61st. Every "is it due?" test adds this much.
    static constexpr double kTimeSlack = 1e-6;
    [[nodiscard]] static bool Reached(double now, double due) { return now + kTimeSlack >= due; }

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float scale_ = 1.0f;
    std::int64_t frame_ = 0;
    int targetFrameRate_ = -1;  // -1: as fast as the display allows
};

}  // namespace engine

#pragma once
// A wait of the battle that counts game time, kept as a due moment rather than a routine:
// a zombie runs a handful of these at once (its push-back, its burning ticks, its thaw, its
// poison ticks), thousands of zombies run them every second, and a due moment costs nothing
// to start or stop. Like a routine's wait it stands still while the time scale is 0 and wakes
// in the frame in which its game time has passed.

#include "engine/core/Engine.h"
#include "engine/time/Clock.h"

namespace game {

class GameWait {
public:
    [[nodiscard]] static double Now() { return engine::Engine::Current().clock().time(); }

    void Start(float seconds) {
        due_ = Now() + seconds;
        running_ = true;
    }
    void Stop() { running_ = false; }
    [[nodiscard]] bool running() const { return running_; }
    // Running and its time has come.
    [[nodiscard]] bool Due() const { return running_ && engine::Clock::Reached(Now(), due_); }

private:
    double due_ = 0.0;
    bool running_ = false;
};

}  // namespace game

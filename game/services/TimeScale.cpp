/*
 * Keeps no pace of its own: a caller that wants Restore must read Now before it calls Stop.
 */
#include "game/services/TimeScale.h"

#include "engine/time/Time.h"

namespace game {

float TimeScale::Now() {
    return engine::Time::timeScale();
}

void TimeScale::Stop() {
    engine::Time::SetTimeScale(0.0f);
}

void TimeScale::Run() {
    engine::Time::SetTimeScale(kNormal);
}

void TimeScale::Restore(float pace) {
    engine::Time::SetTimeScale(pace);
}

}  // namespace game

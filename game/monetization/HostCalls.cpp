/*
 * Looks the host up afresh for each call and turns a missing host or a thrown std::exception into
 * a log line and false.
 */
#include "game/monetization/HostCalls.h"

#include "engine/platform/Log.h"
#include "game/monetization/HostPlayer.h"

namespace game {

bool HostCalls::Call(std::string_view method, const std::vector<std::string>& args) {
    // This local share keeps the host alive until its method returns.
    std::shared_ptr<HostApplication> activity = HostPlayer::currentActivity();
    if (!activity) {
        engine::Log::Warning("HOST: no host application answers ", method);
        return false;
    }
    try {
        activity->Call(method, args);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("HOST: ", method, " failed: ", e.what());
        return false;
    }
}

}  // namespace game

#include "game/monetization/HostCalls.h"

#include "engine/platform/Log.h"
#include "game/monetization/HostPlayer.h"

namespace game {

HostCalls& HostCalls::GetInstance() {
    static HostCalls getInstance;
    return getInstance;
}

bool HostCalls::CallAndroid(std::string_view str, const std::vector<std::string>& args) {
    std::shared_ptr<HostApplication> activity = HostPlayer::currentActivity();
    if (!activity) {
        engine::Log::Warning("HOST: no host application answers ", str);
        return false;
    }
    try {
        activity->Call(str, args);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("HOST: ", str, " failed: ", e.what());
        return false;
    }
}

}  // namespace game

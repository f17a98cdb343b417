/*
 * Matches the host's video reports to the callbacks waiting for them. WatchVideo files a callback
 * under the request's number and sends that number to the host as text; OnHostMessage passes the
 * returned text to HandleVideoWatched, which parses it back and runs the callback. Awake empties
 * the slots, so it must come before the first WatchVideo.
 */
#include "game/monetization/HostBridge.h"

#include "engine/core/ParseNumber.h"
#include "engine/platform/Log.h"
#include "game/foundation/EnumNames.h"

namespace game {

void HostBridge::Awake() {
    for (int i = 0; i < EnumCount<HostRequest>(); ++i)
        callbacks_[i] = std::nullopt;
}

bool HostBridge::Call(std::string_view method, const std::vector<std::string>& args) const {
    if (!host_) {
        engine::Log::Warning("HOST: no host application answers ", method);
        return false;
    }
    try {
        host_->Call(method, args);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("HOST: ", method, " failed: ", e.what());
        return false;
    }
}

bool HostBridge::OnHostMessage(std::string_view method, const std::string& argument) {
    if (method != "AdSuccessCallBack") return false;
    HandleVideoWatched(argument);
    return true;
}

void HostBridge::WatchVideo(HostRequest type, HostCallback callBack) {
    // Stored before the host is asked, so that a report sent during the call finds it.
    callbacks_[EnumValue(type)] = std::move(callBack);
    RequestVideo(type);
}

void HostBridge::RequestVideo(HostRequest request) {
    engine::Log::Info("视频广告", EnumName(request));
    Call(kVideoMethod, {std::to_string(EnumValue(request))});
}

void HostBridge::HandleVideoWatched(const std::string& report) {
    std::optional<int> number = engine::ParseNumber<int>(report);
    std::optional<HostRequest> type = number ? EnumFromValue<HostRequest>(*number) : std::nullopt;
    if (!type) {
        engine::Log::Error("此委托没有数据", report);
        return;
    }
    std::optional<HostCallback>& entry = callbacks_[EnumValue(*type)];
    if (!entry || !*entry) {
        engine::Log::Error("此委托没有数据", EnumName(*type));
        return;
    }
    // Taken out before it runs: one watched video, one payment.
    HostCallback callBack = std::move(*entry);
    // A moved-from optional still holds a value, so the slot is emptied explicitly, and before the
    // call, which may register the same request anew.
    entry.reset();
    callBack();
}

}  // namespace game

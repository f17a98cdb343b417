#include "game/monetization/HostBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/foundation/EnumNames.h"

namespace game {

engine::Ref<HostBridge> HostBridge::_single;

HostBridge& HostBridge::Get() {
    if (HostBridge* bridge = _single.Get()) return *bridge;
    engine::GameObject& object = engine::CreateGameObject(kObjectName);
    engine::DontDestroyOnLoad(&object);
    HostBridge& bridge = object.AddComponent<HostBridge>();
    _single = &bridge;
    return bridge;
}

void HostBridge::Awake() {
    for (int i = 0; i < EnumCount<HostRequest>(); ++i)
        callbacks[i] = std::nullopt;
    host = HostPlayer::currentActivity();
}

void HostBridge::OnDestroy() {
    if (_single.Get() == this) _single.Reset();
}

bool HostBridge::OnHostMessage(std::string_view method, const std::string& argument) {
    if (method != "AdSuccessCallBack") return false;
    HandleVideoWatched(argument);
    return true;
}

void HostBridge::WatchVideo(HostRequest type, HostCallback callBack) {
    callbacks[EnumValue(type)] = std::move(callBack);
    RequestVideo(type);
}

void HostBridge::RemoveCallback(HostRequest type, const void* receiver) {
    std::optional<HostCallback>& entry = callbacks[EnumValue(type)];
    if (entry && entry->receiver == receiver) entry.reset();
}

void HostBridge::RequestVideo(HostRequest i) {
    engine::Log::Info("视频广告", EnumName(i));
    CallHost(kVideoMethod, {std::to_string(EnumValue(i))});
}

void HostBridge::ShowFullScreenAd() {
    engine::Log::Info("插屏广告");
    CallHost(kFullScreenAdMethod);
}

void HostBridge::OpenCustomerService() {
    engine::Log::Info("Kefu");
    CallHost("KeFu");
}

void HostBridge::OpenMoreGames() {
    engine::Log::Info("MoreGame");
    CallHost("MoreGame");
}

void HostBridge::SendHide() {
    engine::Log::Info("Hide");
    CallHost("Hide");
}

void HostBridge::QuitGame() {
    engine::Log::Info("QuitGame");
    CallHost("QuitGame");
}

void HostBridge::HandleVideoWatched(const std::string& iStr) {
    std::optional<int> number = engine::ParseNumber<int>(iStr);
    std::optional<HostRequest> type = number ? EnumFromValue<HostRequest>(*number) : std::nullopt;
    if (!type) {
        engine::Log::Error("此委托没有数据", iStr);
        return;
    }
    std::optional<HostCallback>& entry = callbacks[EnumValue(*type)];
    if (!entry || !entry->run) {
        engine::Log::Error("此委托没有数据", EnumName(*type));
        return;
    }
    // Taken out before it runs: one watched video, one payment.
    HostCallback callBack = std::move(*entry);
    entry.reset();
    callBack.run();
}

void HostBridge::CallHost(std::string_view method, const std::vector<std::string>& args) {
    if (!host) {
        engine::Log::Warning("HOST: no host application answers ", method);
        return;
    }
    try {
        host->Call(method, args);
    } catch (const std::exception& e) {
        engine::Log::Error("HOST: ", method, " failed: ", e.what());
    }
}

}  // namespace game

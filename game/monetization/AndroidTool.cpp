/*
 * Carries requests to the host and brings its ad reports back to game code. CallAdEvent stores a
 * callback under the request's enum value and sends that number to the host; the host answers with
 * the same number as text, which OnHostMessage routes to AdSuccessCallBack to find and run the
 * callback. Every request to the host passes through CallHost, so a missing or failing host ends
 * in the log.
 */
#include "game/monetization/AndroidTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/foundation/EnumNames.h"

namespace game {

engine::Ref<AndroidTool> AndroidTool::_single;

AndroidTool& AndroidTool::single() {
    if (AndroidTool* bridge = _single.Get()) return *bridge;
    engine::GameObject& object = engine::CreateGameObject(objName);
    engine::DontDestroyOnLoad(&object);
    AndroidTool& bridge = object.AddComponent<AndroidTool>();
    _single = &bridge;
    return bridge;
}

void AndroidTool::Awake() {
    for (int i = 0; i < EnumCount<AndroidToolEnum>(); ++i)
        actions[i] = std::nullopt;
    jo = HostPlayer::currentActivity();
}

void AndroidTool::OnDestroy() {
    // Another bridge's destruction must not clear the reference to the current one.
    if (_single.Get() == this) _single.Reset();
}

bool AndroidTool::OnHostMessage(std::string_view method, const std::string& argument) {
    if (method != "AdSuccessCallBack") return false;
    AdSuccessCallBack(argument);
    return true;
}

void AndroidTool::CallAdEvent(AndroidToolEnum type, AdCallBack callBack) {
    // Stored before the host is asked, so that the report finds it however soon it comes.
    actions[EnumValue(type)] = std::move(callBack);
    Ad1Func(type);
}

void AndroidTool::RemoveEvent(AndroidToolEnum type, const void* receiver) {
    std::optional<AdCallBack>& entry = actions[EnumValue(type)];
    // If a second receiver has replaced the first, the first one's late removal leaves the
    // second's callback in place.
    if (entry && entry->receiver == receiver) entry.reset();
}

void AndroidTool::Ad1Func(AndroidToolEnum i) {
    engine::Log::Info("视频广告", EnumName(i));
    CallHost(gameVideo1, {std::to_string(EnumValue(i))});
}

void AndroidTool::Ad2Func() {
    engine::Log::Info("插屏广告");
    CallHost(gameVideo2);
}

void AndroidTool::KeFu() {
    engine::Log::Info("Kefu");
    CallHost("KeFu");
}

void AndroidTool::MoreGame() {
    engine::Log::Info("MoreGame");
    CallHost("MoreGame");
}

void AndroidTool::Hide() {
    engine::Log::Info("Hide");
    CallHost("Hide");
}

void AndroidTool::QuitGame() {
    engine::Log::Info("QuitGame");
    CallHost("QuitGame");
}

void AndroidTool::AdSuccessCallBack(const std::string& iStr) {
    std::optional<int> number = engine::ParseNumber<int>(iStr);
    std::optional<AndroidToolEnum> type =
        number ? EnumFromValue<AndroidToolEnum>(*number) : std::nullopt;
    if (!type) {
        engine::Log::Error("此委托没有数据", iStr);
        return;
    }
    std::optional<AdCallBack>& entry = actions[EnumValue(*type)];
    if (!entry || !entry->run) {
        engine::Log::Error("此委托没有数据", EnumName(*type));
        return;
    }
    // Taken out before it runs: one watched video, one payment.
    AdCallBack callBack = std::move(*entry);
    // Moving out leaves the optional engaged, so it is emptied by hand, and before the run, so
    // that the callback can register a new request for the same type.
    entry.reset();
    callBack.run();
}

void AndroidTool::CallHost(std::string_view method, const std::vector<std::string>& args) {
    if (!jo) {
        engine::Log::Warning("HOST: no host application answers ", method);
        return;
    }
    try {
        jo->Call(method, args);
    } catch (const std::exception& e) {
        engine::Log::Error("HOST: ", method, " failed: ", e.what());
    }
}

}  // namespace game

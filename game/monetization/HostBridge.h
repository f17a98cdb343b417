#pragma once
// The long-lived bridge to the host application, on a scene object named "AndroidObj" that
// the host addresses its reports to. It asks the host for video advertisements and routes the
// host's success report to the callback registered for that request.
//
// A report pays once: its callback is taken out of the map as it runs, so a report repeated
// for the same request finds nothing and is logged. A report that is not a number, names no
// request, or finds no callback is logged too, never a crash.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ClassEnums.h"
#include "game/monetization/HostApplication.h"
#include "game/monetization/HostPlayer.h"

namespace game {

// A callback registered for a request; `receiver` tells callbacks apart for removal.
struct HostCallback {
    const void* receiver = nullptr;
    std::function<void()> run;
};

class HostBridge final : public engine::Component, public HostMessageReceiver {
public:
    static constexpr const char* kObjectName = "AndroidObj";
    static constexpr const char* kVideoMethod = "GameVideo1";
    static constexpr const char* kFullScreenAdMethod = "ChaPing";

    // The bridge, made on first use on its own object kept across scene loads.
    [[nodiscard]] static HostBridge& Get();

    void Awake() override;
    void OnDestroy() override;
    bool OnHostMessage(std::string_view method, const std::string& argument) override;

    // Registers `callBack` for `type` (in place of any before it) and asks the host for a
    // video advertisement.
    void WatchVideo(HostRequest type, HostCallback callBack);
    // Removes the callback of `receiver` from `type`.
    void RemoveCallback(HostRequest type, const void* receiver);
    void RequestVideo(HostRequest i);
    void ShowFullScreenAd();
    void OpenCustomerService();
    void OpenMoreGames();
    void SendHide();
    void QuitGame();
    // The host's report that the video advertisement of request `iStr` was watched.
    void HandleVideoWatched(const std::string& iStr);

public:
    std::shared_ptr<HostApplication> host;
    std::map<int, std::optional<HostCallback>> callbacks;

private:
    void CallHost(std::string_view method, const std::vector<std::string>& args = {});

private:
    static engine::Ref<HostBridge> _single;
};

}  // namespace game

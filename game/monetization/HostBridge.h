#pragma once
// The bridge to the host application, one of the run's managers, on an object named
// "AndroidObj" that the host addresses its reports to. It asks the host for video
// advertisements and routes the host's success report to the callback registered for that
// request.
//
// A report pays once: its callback is taken out of the map as it runs, so a report repeated
// for the same request finds nothing and is logged. A report that is not a number, names no
// request, or finds no callback is logged too, never a crash.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/ClassEnums.h"
#include "game/monetization/HostPlayer.h"

namespace game {

// What a request's watched video pays.
using HostCallback = std::function<void()>;

class HostBridge final : public engine::Component, public HostMessageReceiver {
public:
    static constexpr const char* kObjectName = "AndroidObj";
    static constexpr const char* kVideoMethod = "GameVideo1";

    void Awake() override;
    bool OnHostMessage(std::string_view method, const std::string& argument) override;

    // Registers `callBack` for `type` (in place of any before it) and asks the host for a
    // video advertisement.
    void WatchVideo(HostRequest type, HostCallback callBack);
    // Asks the host for a video advertisement for `request`, by its number.
    void RequestVideo(HostRequest request);
    // The host's report (AdSuccessCallBack) that the video advertisement of the request
    // numbered `report` was watched.
    void HandleVideoWatched(const std::string& report);

private:
    // The callback registered for each request, by its number.
    std::map<int, std::optional<HostCallback>> callbacks_;
};

}  // namespace game

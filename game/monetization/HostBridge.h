#pragma once
// The bridge to the host application, one of the run's managers, on an object named
// "AndroidObj" that the host addresses its reports to. It holds the host and is the game's one
// way to call it: one-off calls of its methods ("chaping" after every save and every press
// the tutorial lets through, the menu's "moreGame" and "yinsi"), and requests for video
// advertisements, whose success report it routes to the callback registered for that request.
//
// A call that fails, or that finds no host (a run without one), is written to the log and
// never cuts short the caller's own work (a save calls "chaping" in its middle).
//
// A report pays once: its callback is taken out of the map as it runs, so a report repeated
// for the same request finds nothing and is logged. A report that is not a number, names no
// request, or finds no callback is logged too, never a crash.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/ClassEnums.h"
#include "game/monetization/HostApplication.h"
#include "game/monetization/HostPlayer.h"

namespace game {

// What a request's watched video pays.
using HostCallback = std::function<void()>;

class HostBridge final : public engine::Component, public HostMessageReceiver {
public:
    static constexpr const char* kObjectName = "AndroidObj";
    static constexpr const char* kVideoMethod = "GameVideo1";

    // Calls go to `host`; none when it is empty.
    explicit HostBridge(std::shared_ptr<HostApplication> host) : host_(std::move(host)) {}

    void Awake() override;
    bool OnHostMessage(std::string_view method, const std::string& argument) override;

    // Runs the host's method `method`; false when the host has no such method, it failed, or
    // there is no host.
    bool Call(std::string_view method, const std::vector<std::string>& args = {}) const;
    // Registers `callBack` for `type` (in place of any before it) and asks the host for a
    // video advertisement.
    void WatchVideo(HostRequest type, HostCallback callBack);
    // Asks the host for a video advertisement for `request`, by its number.
    void RequestVideo(HostRequest request);
    // The host's report (AdSuccessCallBack) that the video advertisement of the request
    // numbered `report` was watched.
    void HandleVideoWatched(const std::string& report);

private:
    std::shared_ptr<HostApplication> host_;
    // The callback registered for each request, by its number.
    std::map<int, std::optional<HostCallback>> callbacks_;
};

}  // namespace game

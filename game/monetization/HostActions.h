#pragma once
// Actions of the host application for buttons to be bound to: a page of more games, quitting,
// the privacy notice, and a video advertisement of the host that pays kVideoGems once watched.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class HostBridge;
class PlayerProgress;

class HostActions final : public engine::Component {
public:
    // The gems a watched host video pays.
    static constexpr int kVideoGems = 500;

    // A watched video, asked for through `host`, pays into `progress`.
    HostActions(PlayerProgress& progress, HostBridge& host) : progress_(progress), host_(host) {}

    void OpenMoreGames();
    void Quit();
    void OpenPrivacyNotice();
    void WatchHostVideo();

public:
    engine::Ref<engine::Text> gemsText;

private:
    // The payment of a watched host video. The gems are paid whether or not this component is
    // still there by then; only the count on it waits for it.
    static void PayHostVideo(PlayerProgress& progress, engine::Ref<HostActions> self);

    PlayerProgress& progress_;
    HostBridge& host_;
};

}  // namespace game
